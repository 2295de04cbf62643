/*
 * Loads the loudness plan, judges measurements against it and fits sounds to it. Load refuses a
 * plan whose parts disagree, so the other methods use its kinds and sounds without checking them
 * again. A sound's name leads through the sounds map to its kind, and the kind's range is compared
 * with the one figure chosen by the sound's length. The fit runs the same figure in a loop of
 * gain, limiting and measuring.
 */
#include "tools/loudness/LoudnessPlan.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace loudness {

std::optional<Plan> Plan::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& text) -> std::optional<Plan> {
        if (error) *error = path + ": " + text;
        return std::nullopt;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot be opened");
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into an ordinary error.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    Plan plan;
    // A missing key or a value of the wrong type throws here and becomes an error text; only a
    // kind's "about" may be left out.
    try {
        plan.truePeakCeiling = json.at("truePeakCeiling").get<double>();
        plan.renderCeiling = json.at("renderCeiling").get<double>();
        plan.integratedFrom = json.at("integratedFrom").get<double>();
        plan.loudestAboveMusic = json.at("loudestAboveMusic").get<double>();
        plan.quietestBelowMusic = json.at("quietestBelowMusic").get<double>();
        for (const auto& [name, k] : json.at("kinds").items())
            plan.kinds[name] = Kind{name, k.at("target").get<double>(), k.at("tolerance").get<double>(), k.value("about", "")};
        for (const auto& [name, kind] : json.at("sounds").items()) plan.sounds[name] = kind.get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    const auto music = plan.kinds.find("music");
    if (music == plan.kinds.end()) return fail("no kind \"music\"");
    plan.musicTarget = music->second.target;
    if (plan.renderCeiling > plan.truePeakCeiling) return fail("renderCeiling above truePeakCeiling");
    // The music kind goes through these checks too, so its own tolerance has to stay within both
    // margins. With music at -18 and a margin of 4 above, a kind of -16 +- 2 just passes at -14,
    // while -16 +- 2.5 is refused. The 1e-9 keeps rounding from refusing a kind that sits exactly
    // on the limit.
    for (const auto& [name, kind] : plan.kinds) {
        if (kind.tolerance < 0) return fail(fmt::format("kind \"{}\" has a negative tolerance", name));
        if (kind.loudest() > plan.musicTarget + plan.loudestAboveMusic + 1e-9)
            return fail(fmt::format("kind \"{}\" reaches {:.1f} LUFS, more than {:.1f} LU above the music's {:.1f}", name,
                                    kind.loudest(), plan.loudestAboveMusic, plan.musicTarget));
        if (kind.lowest() < plan.musicTarget - plan.quietestBelowMusic - 1e-9)
            return fail(fmt::format("kind \"{}\" goes down to {:.1f} LUFS, more than {:.1f} LU below the music's {:.1f}", name,
                                    kind.lowest(), plan.quietestBelowMusic, plan.musicTarget));
    }
    // This check is what lets kindOf look a kind up with at() and not throw.
    for (const auto& [sound, kind] : plan.sounds)
        if (!plan.kinds.count(kind))
            return fail(fmt::format("sound \"{}\" has the unknown kind \"{}\" (kinds: {})", sound, kind, KindNames(plan)));
    return plan;
}

// The pointer leads into this plan's own map, so it must not outlive the plan.
const Kind* Plan::kindOf(const std::string& sound) const {
    const auto it = sounds.find(sound);
    return it == sounds.end() ? nullptr : &kinds.at(it->second);
}

std::vector<std::string> Plan::problems(const std::string& sound, const Measurement& m) const {
    std::vector<std::string> out;
    const Kind* kind = kindOf(sound);
    // Without a kind there is no range to compare with, so this returns before the measurement is
    // looked at.
    if (!kind) {
        out.push_back(fmt::format("\"{}\" has no kind in the loudness plan: add \"{}\": \"<kind>\" to the \"sounds\" of "
                                  "data/audio/loudness.json (kinds: {}; see data/audio/README.md)",
                                  sound, sound, KindNames(*this)));
        return out;
    }
    const double f = figure(m);
    if (f < kind->lowest() - 1e-9 || f > kind->loudest() + 1e-9)
        out.push_back(fmt::format("\"{}\" ({}) has a {} loudness of {:.1f} LUFS, outside {:.1f} .. {:.1f}", sound, kind->name,
                                  figureName(m), f, kind->lowest(), kind->loudest()));
    if (m.truePeak > truePeakCeiling + 1e-9)
        out.push_back(fmt::format("\"{}\" has a true peak of {:.2f} dBTP, above the ceiling of {:.1f}", sound, m.truePeak, truePeakCeiling));
    return out;
}

FitResult Plan::fit(Sound& sound, const Kind& kind, double ceiling, bool loop) const {
    FitResult result;
    result.before = Measure(sound);
    result.after = result.before;
    // The first round runs however small the difference is, so that the limiter sees every sound
    // that isn't silent. If a sound at -23 with a target of -18 gets +5 dB and the limiter leaves
    // it at -18.6, the next round adds 0.6; a rest below 0.2 ends the loop.
    for (int round = 0; round < 4; ++round) {
        const double off = kind.target - figure(result.after);
        if (figure(result.after) <= kSilent || (round > 0 && std::abs(off) < 0.2)) break;
        ApplyGain(sound, off);
        result.gain += off;
        // Reductions are 0 or negative, so the minimum keeps the deepest single round, not their
        // sum.
        result.reduction = std::min(result.reduction, LimitTruePeak(sound, {.ceiling = ceiling, .loop = loop}));
        result.after = Measure(sound);
    }
    // What the smoothed gain left above the ceiling goes with a last plain gain.
    if (result.after.truePeak > ceiling) {
        // A peak of -1.4 under a ceiling of -1.5 takes -0.1 dB here. The ceiling wins over the
        // target, and this step isn't counted in the result's gain.
        ApplyGain(sound, ceiling - result.after.truePeak);
        result.after = Measure(sound);
    }
    return result;
}

std::string KindNames(const Plan& plan) {
    std::string names;
    for (const auto& [name, kind] : plan.kinds) names += (names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace loudness
