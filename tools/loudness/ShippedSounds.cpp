/*
 * Finds the audio folder and lists its sound files under the names that the plan's sounds map uses
 * as keys.
 */
#include "tools/loudness/ShippedSounds.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace loudness {

namespace fs = std::filesystem;

std::string ShippedAudioDir() {
    const char* source = std::getenv("RH_SOURCE_DIR");
    return std::string(source ? source : RH_LOUDNESS_SOURCE_DIR) + "/data/audio";
}

std::vector<ShippedSound> ShippedSounds(const std::string& dir) {
    std::vector<ShippedSound> sounds;
    std::error_code ec;
    // A folder that can't be opened gives an empty list here, not an exception.
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".ogg" && ext != ".wav")) continue;
        fs::path name = fs::relative(entry.path(), dir);
        name.replace_extension();
        // Forward slashes on every platform keep the names equal to the plan's keys.
        sounds.push_back({name.generic_string(), entry.path().string()});
    }
    // Directory order is unspecified, so sorting keeps the output stable.
    std::sort(sounds.begin(), sounds.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return sounds;
}

}  // namespace loudness
