// The loudness plan: its file, and every shipped sound measured against it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "tools/loudness/LoudnessPlan.h"
#include "tools/loudness/ShippedSounds.h"
#include "tools/loudness/SoundFile.h"

namespace loudness {
namespace {

namespace fs = std::filesystem;

// A plan that does not load is reported with the loader's message, and an empty plan is returned
// so that the calling test can go on. An ASSERT would not compile here, as the function returns a
// value.
Plan ShippedPlan() {
    std::string error;
    auto plan = Plan::Load(ShippedAudioDir() + "/loudness.json", &error);
    EXPECT_TRUE(plan) << error;
    return plan ? *plan : Plan{};
}

// Every shipped sound has a kind, is within its kind's range by the figure it is judged by and
// has no true peak over the ceiling; every sound of the plan is shipped.
TEST(LoudnessPlan, EveryShippedSoundFitsThePlan) {
    const Plan plan = ShippedPlan();
    const auto sounds = ShippedSounds(ShippedAudioDir());
    // With no sounds found, the loop below would check nothing and still pass.
    ASSERT_FALSE(sounds.empty());
    std::set<std::string> shipped;
    for (const ShippedSound& s : sounds) {
        // Noted before the file is read, so an unreadable sound is reported for that alone and not
        // also as missing from the folder.
        shipped.insert(s.name);
        std::string error;
        const auto sound = ReadSound(s.path, &error);
        if (!sound) {
            ADD_FAILURE() << error;
            continue;
        }
        for (const std::string& problem : plan.problems(s.name, Measure(*sound))) ADD_FAILURE() << problem;
    }
    // The opposite direction: an entry left in the plan after its sound was removed or renamed
    // fails here.
    for (const auto& [name, kind] : plan.sounds)
        EXPECT_TRUE(shipped.count(name)) << "\"" << name << "\" is in data/audio/loudness.json but data/audio has no such sound";
}

TEST(LoudnessPlan, ASoundWithoutAKindIsNamed) {
    const Plan plan = ShippedPlan();
    Measurement quiet;
    quiet.seconds = 1.0;
    const auto problems = plan.problems("whistle_of_a_new_game", quiet);
    // Exactly one problem: with no kind there is no range to hold the measurement against, so its
    // default figures must not add complaints.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"whistle_of_a_new_game\" has no kind"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("data/audio/README.md"), std::string::npos) << problems[0];
}

TEST(LoudnessPlan, RefusesAnInconsistentPlan) {
    // Leaves the "kinds" object open after "music", so each case can add a kind of its own and
    // close the braces itself.
    const std::string head = R"({"truePeakCeiling": -1, "renderCeiling": -1.5, "integratedFrom": 3,
        "loudestAboveMusic": 4, "quietestBelowMusic": 6, "kinds": {"music": {"target": -18, "tolerance": 1})";
    struct Case {
        const char* what;
        std::string json;
        const char* error;
    };
    // The first two cases fail at the edge of their tolerance. The alarm reaches -14 + 1 = -13,
    // while 4 above the music's -18 is -14; the hum goes down to -25 - 1 = -26, while 6 below it
    // is -24.
    const Case cases[] = {
        {"a kind louder than the music allows", head + R"(, "alarm": {"target": -14, "tolerance": 1}}, "sounds": {}})",
         "\"alarm\" reaches -13.0 LUFS"},
        {"a kind far below the music", head + R"(, "hum": {"target": -25, "tolerance": 1}}, "sounds": {}})",
         "\"hum\" goes down to -26.0 LUFS"},
        {"a sound of an unknown kind", head + R"(}, "sounds": {"bell": "chime"}})", "unknown kind \"chime\""},
        {"no music", R"({"truePeakCeiling": -1, "renderCeiling": -1.5, "integratedFrom": 3, "loudestAboveMusic": 4,
                         "quietestBelowMusic": 6, "kinds": {}, "sounds": {}})", "no kind \"music\""},
        {"a missing field", R"({"kinds": {}})", "truePeakCeiling"},
        {"not JSON", "{kinds", "not a JSON object"},
    };
    const fs::path file = fs::temp_directory_path() / "loudness_plan_test.json";
    for (const Case& c : cases) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the plan is loaded. Each case overwrites the same file.
        std::ofstream(file) << c.json;
        std::string error;
        EXPECT_FALSE(Plan::Load(file.string(), &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    fs::remove(file);
}

// The generators' fit: a loud square-ish effect and a quiet long loop come out at their kind's
// target with the true peak under the render ceiling.
TEST(LoudnessPlan, FitBringsASoundToItsKindsTarget) {
    const Plan plan = ShippedPlan();
    struct Case {
        const char* kind;
        double seconds, amplitude;
    };
    // The effect's 0.3 s are shorter than the 0.4 s blocks of the integrated measurement, which
    // then has no figure, so the plan must judge it by another one.
    for (const Case& c : {Case{"alarm", 1.2, 0.95}, Case{"loop", 6.0, 0.01}, Case{"effect", 0.3, 0.5}}) {
        Sound s{22050, 1, {}};
        // Three sines at 1, 3 and 5 times 0.09 radians a sample, about 316 Hz at this rate.
        for (size_t i = 0; i < size_t(c.seconds * 22050); ++i)
            s.samples.push_back(float(c.amplitude * (std::sin(i * 0.09) + 0.4 * std::sin(i * 0.27) + 0.2 * std::sin(i * 0.45))));
        const Kind& kind = plan.kinds.at(c.kind);
        // The fit changes the samples in place. The sound is then measured afresh, and the true
        // peak that the fit reports must agree with that measurement.
        const FitResult r = plan.fit(s, kind, plan.renderCeiling);
        const Measurement m = Measure(s);
        EXPECT_NEAR(plan.figure(m), kind.target, 0.3) << c.kind;
        EXPECT_LE(m.truePeak, plan.renderCeiling + 0.05) << c.kind;
        EXPECT_NEAR(r.after.truePeak, m.truePeak, 1e-9) << c.kind;
    }
}

TEST(SoundFile, ReadsWhatItWritesAndTheGamesFormats) {
    // Three stereo frames, interleaved, with both ends of the range among them.
    Sound s{22050, 2, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f}};
    const fs::path file = fs::temp_directory_path() / "loudness_sound_test.wav";
    ASSERT_TRUE(WriteWav16(file.string(), s));
    const auto back = ReadSound(file.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rate, 22050);
    EXPECT_EQ(back->channels, 2);
    ASSERT_EQ(back->samples.size(), s.samples.size());
    // Within one step of a 16-bit sample, the precision lost in writing.
    for (size_t i = 0; i < s.samples.size(); ++i) EXPECT_NEAR(back->samples[i], s.samples[i], 1.0 / 32767);
    fs::remove(file);
    // Two levels up from data/audio is the root of the tree, from which the test sounds are
    // reached.
    const std::string data = fs::path(ShippedAudioDir()).parent_path().parent_path().string() + "/tests/data/audio/";
    for (const char* name : {"blip.wav", "hum.ogg"}) {
        std::string error;
        const auto sound = ReadSound(data + name, &error);
        ASSERT_TRUE(sound) << error;
        EXPECT_GT(sound->seconds(), 0.05) << name;
    }
    std::string error;
    EXPECT_FALSE(ReadSound(data + "missing.ogg", &error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace loudness
