// Reads a sound file whole into float samples (OGG Vorbis, or WAV with 16/24/32-bit integer or
// 32-bit float samples) and writes 16-bit WAV files.
#pragma once

#include <optional>
#include <string>

#include "tools/loudness/Loudness.h"

namespace loudness {

// Empty with `error` set when the file cannot be read.
std::optional<Sound> ReadSound(const std::string& path, std::string* error = nullptr);

bool WriteWav16(const std::string& path, const Sound& sound, std::string* error = nullptr);

}  // namespace loudness
