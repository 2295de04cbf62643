// The game's loudness plan (data/audio/loudness.json): the kinds of sound with their target
// loudness, the kind of every shipped sound, and the true-peak ceiling. Both the check of the
// shipped sounds and the generators' normaliser read it, so the numbers live there alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/loudness/Loudness.h"

namespace loudness {

struct Kind {
    std::string name;
    double target = 0.0;     // LUFS
    double tolerance = 0.0;  // LU either side
    std::string about;

    double lowest() const { return target - tolerance; }
    double loudest() const { return target + tolerance; }
};

struct FitResult {
    Measurement before, after;
    double gain = 0.0;       // dB applied before the limiter
    double reduction = 0.0;  // the limiter's deepest gain reduction, dB (0 or negative)
};

struct Plan {
    double truePeakCeiling = -1.0;  // dBTP: no shipped sound above
    double renderCeiling = -1.5;    // dBTP: what the generators limit to, leaving room for the encoder
    double integratedFrom = 3.0;    // s: shorter sounds are judged by their short-term maximum
    double musicTarget = -18.0;     // LUFS: the kind "music"'s target, which the others are set against
    double loudestAboveMusic = 4.0; // LU: no kind's upper bound above the music's target by more
    double quietestBelowMusic = 6.0;// LU: no kind's lower bound below the music's target by more
    std::map<std::string, Kind> kinds;
    std::map<std::string, std::string> sounds;  // sound name (path under data/audio without extension) -> kind

    // The plan at `path`; empty with `error` set when it cannot be read or is inconsistent.
    static std::optional<Plan> Load(const std::string& path, std::string* error = nullptr);

    const Kind* kindOf(const std::string& sound) const;
    bool judgedByIntegrated(const Measurement& m) const { return m.seconds >= integratedFrom; }
    // The figure a sound is judged by: integrated loudness, or the short-term maximum of a short sound.
    double figure(const Measurement& m) const { return judgedByIntegrated(m) ? m.integrated : m.shortTermMax; }
    const char* figureName(const Measurement& m) const { return judgedByIntegrated(m) ? "integrated" : "short-term max"; }

    // What is wrong with a sound of this name and measurement; empty when it fits the plan.
    std::vector<std::string> problems(const std::string& sound, const Measurement& m) const;

    // Brings a sound to its kind's target: a gain, then the true-peak limiter at `ceiling`,
    // repeated a few times while the limiter takes the figure off the target. A `loop`'s limiter
    // runs on round its seam.
    FitResult fit(Sound& sound, const Kind& kind, double ceiling, bool loop = false) const;
};

// The kinds by name, for messages: "alarm, effect, loop, music, ui".
std::string KindNames(const Plan& plan);

}  // namespace loudness
