// Fuzzes the promotion archive reader: any bytes as the downloaded Data.zip. Whatever it holds,
// nothing may be written outside the target folder, and nothing but plain files and folders in it.
#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "game/frontend/promo/ArchiveExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        engine::Log::SetStderr(false);
        return FuzzFolder("promo_archive");
    }();
    const fs::path target = folder / "TMP";
    fs::remove_all(folder);
    fs::create_directories(target);
    Quillmoss::CrossPromotionPopup::ArchiveLimits limits;
    limits.maxTotalBytes = 4 * 1024 * 1024;  // keeps each run short; the checks are the same
    Quillmoss::CrossPromotionPopup::ExtractArchiveFromMemory(data, size, target.string(), limits);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != target) std::abort();  // written beside the target folder
    for (const auto& entry : fs::recursive_directory_iterator(target))
        if (entry.is_symlink() || !(entry.is_regular_file() || entry.is_directory())) std::abort();
    return 0;
}
