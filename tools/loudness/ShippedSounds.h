// The sounds the game ships: every OGG and WAV file under data/audio, named by its path there
// without the extension ("music_house_01", or "voices/en/hello" in a sub-folder).
#pragma once

#include <string>
#include <vector>

namespace loudness {

struct ShippedSound {
    std::string name;
    std::string path;
};

// The source tree's data/audio folder (RH_SOURCE_DIR overrides where the source tree is).
std::string ShippedAudioDir();

// The sounds under `dir`, sorted by name.
std::vector<ShippedSound> ShippedSounds(const std::string& dir);

}  // namespace loudness
