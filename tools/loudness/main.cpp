// sound-loudness: measures sounds against the game's loudness plan, and fits a rendered sound to it.
//
//   sound-loudness [--plan FILE] [--json] [FILE ...]   a row per sound (no files: every shipped sound)
//   sound-loudness [--plan FILE] [--json] --as NAME FILE  the file judged as the shipped sound NAME
//   sound-loudness [--plan FILE] fit NAME IN.wav OUT.wav [--ceiling DBTP] [--loop]
//       brings IN to the target of NAME's kind (gain, then true-peak limiter) and writes OUT;
//       with --loop the limiter runs on round the seam of a seamless loop
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/loudness/LoudnessPlan.h"
#include "tools/loudness/ShippedSounds.h"
#include "tools/loudness/SoundFile.h"

namespace fs = std::filesystem;
using namespace loudness;

namespace {

// Shows the silence floor as "-inf", so that -200.0 doesn't pass for a measured level in the
// printed text.
std::string Figure(double v) { return v <= kSilent ? "-inf" : fmt::format("{:.1f}", v); }

// Takes the arguments after the word "fit": the plan name, the input and the output, then options.
// Returns 2 for too few arguments, 1 when the kind, the input or the output fails, and 0 once the
// file is written.
int Fit(const Plan& plan, const std::vector<std::string>& args) {
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: sound-loudness fit NAME IN.wav OUT.wav [--ceiling DBTP] [--loop]\n");
        return 2;
    }
    // The plan's render ceiling holds unless --ceiling replaces it.
    double ceiling = plan.renderCeiling;
    bool loop = false;
    for (size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--ceiling" && i + 1 < args.size()) ceiling = std::stod(args[++i]);
        else if (args[i] == "--loop") loop = true;
    }
    const Kind* kind = plan.kindOf(args[0]);
    if (!kind) {
        // For a name without a kind, problems() gives exactly one message and doesn't use the
        // measurement, so an empty one will do and front() is valid.
        std::fprintf(stderr, "%s\n", plan.problems(args[0], {}).front().c_str());
        return 1;
    }
    std::string error;
    auto sound = ReadSound(args[1], &error);
    if (!sound) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The fit changes the samples in place, so what is written below is the fitted sound.
    const FitResult r = plan.fit(*sound, *kind, ceiling, loop);
    if (!WriteWav16(args[2], *sound, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Gain and limiting leave the length alone, so the same figure, integrated or short-term, is
    // judged before and after, and one name serves for both.
    std::printf("%s: %s %s %s -> %s LUFS (target %.1f), gain %+.1f dB, limiter %.1f dB, true peak %s -> %s dBTP\n",
                args[0].c_str(), kind->name.c_str(), plan.figureName(r.after), Figure(plan.figure(r.before)).c_str(),
                Figure(plan.figure(r.after)).c_str(), kind->target, r.gain, r.reduction, Figure(r.before.truePeak).c_str(),
                Figure(r.after.truePeak).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string planPath = ShippedAudioDir() + "/loudness.json";
    bool json = false;
    std::string as;
    // The index moves on only past arguments that stay. After an erase the next argument has slid
    // into the same place, and advancing as well would skip it. What remains is either "fit" with
    // its own arguments or a list of files.
    for (size_t i = 0; i < args.size();) {
        if (args[i] == "--plan" && i + 1 < args.size()) {
            // The value is copied out before the erase removes it together with its option.
            planPath = args[i + 1];
            args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
        } else if (args[i] == "--as" && i + 1 < args.size()) {
            as = args[i + 1];
            args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
        } else if (args[i] == "--json") {
            json = true;
            args.erase(args.begin() + long(i));
        } else {
            ++i;
        }
    }
    std::string error;
    const auto plan = Plan::Load(planPath, &error);
    if (!plan) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // This comes after the shared options are gone, so "--plan FILE fit ..." has "fit" in front by
    // now. Fit's own --ceiling and --loop were left in place for it.
    if (!args.empty() && args[0] == "fit") return Fit(*plan, {args.begin() + 1, args.end()});

    std::vector<ShippedSound> sounds;
    if (args.empty()) {
        sounds = ShippedSounds(ShippedAudioDir());
    } else {
        // A file goes by its bare stem, so voices/en/hello.ogg is looked up as "hello"; a sound
        // from a sub-folder needs --as with its full plan name. The --as name applies to every
        // file on the command line.
        for (const std::string& file : args) sounds.push_back({as.empty() ? fs::path(file).stem().string() : as, file});
    }
    nlohmann::json rows = nlohmann::json::array();
    int bad = 0;
    if (!json)
        std::printf("%-28s %-7s %6s %-14s %8s %8s %8s %8s  %s\n", "sound", "kind", "s", "judged by", "I", "S max", "M max",
                    "TP", "verdict");
    for (const ShippedSound& s : sounds) {
        const auto sound = ReadSound(s.path, &error);
        if (!sound) {
            std::fprintf(stderr, "%s\n", error.c_str());
            // An unreadable file counts as bad and gets no row, but the remaining sounds are still
            // measured.
            ++bad;
            continue;
        }
        const Measurement m = Measure(*sound);
        const Kind* kind = plan->kindOf(s.name);
        const auto problems = plan->problems(s.name, m);
        bad += problems.empty() ? 0 : 1;
        if (json) {
            // JSON keeps the raw numbers, with silence as -200, and the full list of problems,
            // where the table has "-inf" and only the first problem. A sound without a kind gets
            // an empty kind here and "?" in the table.
            rows.push_back({{"name", s.name}, {"kind", kind ? kind->name : ""}, {"seconds", m.seconds},
                            {"integrated", m.integrated}, {"shortTermMax", m.shortTermMax}, {"momentaryMax", m.momentaryMax},
                            {"truePeak", m.truePeak}, {"samplePeak", m.samplePeak}, {"figure", plan->figure(m)},
                            {"problems", problems}});
        } else {
            std::printf("%-28s %-7s %6.2f %-14s %8s %8s %8s %8s  %s\n", s.name.c_str(), kind ? kind->name.c_str() : "?",
                        m.seconds, plan->figureName(m), Figure(m.integrated).c_str(), Figure(m.shortTermMax).c_str(),
                        Figure(m.momentaryMax).c_str(), Figure(m.truePeak).c_str(),
                        problems.empty() ? "fits" : problems.front().c_str());
        }
    }
    // The rows are printed as one array after the loop, and errors go to stderr, so standard
    // output stays a single JSON document.
    if (json) std::printf("%s\n", rows.dump(1).c_str());
    // The exit status lets a script use the run as a check: 0 only if every sound was read and
    // fits the plan.
    return bad ? 1 : 0;
}
