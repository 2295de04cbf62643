// Fuzzes reading the configuration: the first byte picks one of the four files, the rest is its
// text; the other three hold a small valid configuration. The whole start-up read runs over them.
#include <cstdint>
#include <exception>
#include <fstream>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/ConfigService.h"
#include "game/core/Configuration.h"

namespace {

// Runs the configuration reading over a scratch folder in which one file at a time is replaced by
// the input. The folder is filled with valid files once per process; each run then overwrites the
// picked file, loads everything, builds the settings and restores the file.
struct File {
    const char* name;
    const char* valid;
};
const File FILES[] = {
    {"rooms", R"([{"id":"op","characterId":"Carlo","characterJob":"Surgeon"},{"id":"reception","characterId":"Betty","characterJob":"Nurse"}])"},
    {"items", R"([{"id":"mask","roomId":"op","size":"Small"},{"id":"bell","roomId":"reception","size":"Medium"}])"},
    {"mission_scenes", R"([{"id":"heli_city","name":"Mission_Heli_City","vehicle":"Helicopter"}])"},
    {"global", R"([{"id":"amountItemsSpawnMin","value":3},{"id":"hiddenObjectTimeoutMax","value":"150"}])"},
};

std::filesystem::path PathOf(const std::filesystem::path& root, const File& file) { return root / "config" / (std::string(file.name) + ".json"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Initialised on the first call only, so later runs reuse the folder and the data root.
    static const std::filesystem::path root = [] {
        engine::Log::SetStderr(false);
        std::filesystem::path folder = FuzzFolder("config");
        for (const File& file : FILES) {
            std::filesystem::create_directories(folder / "config");
            std::ofstream(PathOf(folder, file), std::ios::binary | std::ios::trunc) << file.valid;
        }
        engine::Resources::SetDataRoot(folder.string());
        return folder;
    }();
    if (size == 0) return 0;
    // The 4 must match the number of entries in FILES. A first byte of 6 picks entry 2,
    // mission_scenes; a single byte leaves that file empty.
    const File& picked = FILES[data[0] % 4];
    WriteFuzzFile(PathOf(root, picked), data + 1, size - 1);
    ConfigService service;
    Configuration configuration;
    try {
        service.LoadConfigFiles();
        configuration.hiddenObject = Configuration::HiddenObject::FromConfigService(service);
        // Exceptions derived from std::exception count as a normal refusal of bad input.
        configuration.mission = Configuration::Mission::FromConfigService(service);
    } catch (const std::exception&) {
    }
    // Without this, the next input would run against the leftovers of this one and could not be
    // reproduced alone.
    std::ofstream(PathOf(root, picked), std::ios::binary | std::ios::trunc) << picked.valid;
    return 0;
}
