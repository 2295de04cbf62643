/*
 * Judges an unpacked folder before its install: the folder and its index.html must exist, and the
 * page must read whole within MAX_PAGE_BYTES, free of NUL bytes.
 */
#include "game/frontend/promo/CrossPromoPopupDataVerifier.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Files.h"

namespace Quillmoss::CrossPromotionPopup {

bool CrossPromoPopupDataVerifier::Verify(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a linked folder fails.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return false;
    std::string page = path + "/index.html";
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(page, ec))) return false;
    engine::FileText file = engine::ReadFile(page, MAX_PAGE_BYTES);
    return file.status == engine::ReadStatus::Ok && file.text.find('\0') == std::string::npos;
}

}  // namespace Quillmoss::CrossPromotionPopup
