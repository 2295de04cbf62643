// Fuzzes reading the preferences file: any bytes as preferences.json. A store that opens must
// save and read back the same.
#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        engine::Log::SetStderr(false);
        return FuzzFolder("preferences");
    }();
    WriteFuzzFile(folder / engine::Preferences::FILE_NAME, data, size);
    engine::Preferences store;
    if (!store.Open(folder.string())) return 0;
    store.SetString("fuzz", "1");
    if (!store.Save()) std::abort();
    engine::Preferences again;
    if (!again.Open(folder.string()) || again.All() != store.All()) std::abort();
    return 0;
}
