// The particle presets: every preset of data/scenes/ParticlePresets.json applies without a report,
// its lengths scaled as asked; an unknown preset is reported and changes nothing; a scene's own
// fields change a preset, their lists replacing the preset's.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../../engine/SourceDir.h"
#include "content/layout/ParticlePresets.h"
#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

// GoogleTest makes a new fixture for each test, so log lines and objects do not carry over. The
// members are built from top to bottom, and scene needs runtime to exist first.
struct ParticlePresetsTest : ::testing::Test {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::Scene* scene = runtime.scenes().CreateScene("Effects");
    // The object is switched off before the component is added, so the particle system never sits
    // on an active object while a test sets its fields.
    engine::ParticleSystem* Make() {
        engine::Object* o = scene->CreateRoot("Effect");
        o->SetActive(false);
        return o->AddComponent<engine::ParticleSystem>();
    }
};

TEST_F(ParticlePresetsTest, EveryPresetAppliesWithItsLengthsScaled) {
    std::ifstream in(SourceDir() + "/data/scenes/ParticlePresets.json");
    const nlohmann::json presets = nlohmann::json::parse(in);
    // An empty file would let the loop below pass without checking anything.
    ASSERT_FALSE(presets.empty());
    // The names come from the file itself, so a preset added there is tested without a change
    // here.
    for (const auto& [name, preset] : presets.items()) {
        SCOPED_TRACE(name);
        engine::ParticleSystem* plain = Make();
        engine::ParticleSystem* doubled = Make();
        content::ApplyParticlePreset(*plain, name);
        // The first number scales all lengths and the second scales sizes on top of that. Speeds
        // therefore double, while sizes grow by 2 * 1.5 = 3: a size of 0.4 becomes 1.2.
        content::ApplyParticlePreset(*doubled, name, {2, 1.5f});
        if (preset.contains("speed")) {
            EXPECT_FLOAT_EQ(plain->startSpeedMin, preset["speed"][0].get<float>());
            EXPECT_FLOAT_EQ(doubled->startSpeedMax, 2 * plain->startSpeedMax);
        }
        if (preset.contains("size")) {
            EXPECT_FLOAT_EQ(doubled->startSizeMax, 3 * plain->startSizeMax);
        }
        if (preset.contains("lifetime")) {
            EXPECT_FLOAT_EQ(doubled->startLifetimeMax, plain->startLifetimeMax) << "times are not lengths";
        }
        if (preset.contains("colours")) {
            // Equal counts mean that no colour was dropped as unreadable.
            EXPECT_EQ(plain->startColors.size(), preset["colours"].size());
        }
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(ParticlePresetsTest, AnUnknownPresetIsReportedAndChangesNothing) {
    engine::ParticleSystem* ps = Make();
    // Taken before the call, so the checks compare with the system's own defaults, whatever those
    // are.
    const float rate = ps->rateOverTime, spread = ps->spread;
    content::ApplyParticlePreset(*ps, "fireworks");
    EXPECT_TRUE(log.Contains("no preset 'fireworks'"));
    EXPECT_EQ(ps->rateOverTime, rate);
    EXPECT_EQ(ps->spread, spread);
}

TEST_F(ParticlePresetsTest, ASceneChangesAPresetByItsOwnFields) {
    engine::ParticleSystem* ps = Make();
    content::ApplyParticlePreset(*ps, "showcaseSparkles");
    // One burst here makes the later count of two telling: adding the scene's two bursts to the
    // preset's would give three.
    ASSERT_EQ(ps->bursts.size(), 1u);
    const float spread = ps->spread;
    const content::SceneLayout scene = content::SceneLayout::Parse(
        R"({"dust": {"colours": ["#ff0000", "red", "#00ff00"], "bursts": [{"time": 0.5, "count": 3}, {"time": 1, "count": 4}], "rate": 2}})",
        "Scene.json");
    // The scene's fields go on after the preset, so they win where both name a field. The rate
    // stays 2 under a length scale of 2, since a rate is not a length.
    content::ApplyParticleFields(*ps, scene.Root().Child("dust"), {2, 1});
    EXPECT_EQ(ps->rateOverTime, 2);
    EXPECT_EQ(ps->spread, spread) << "a field the scene does not name stays the preset's";
    ASSERT_EQ(ps->bursts.size(), 2u) << "the scene's bursts replace the preset's";
    EXPECT_EQ(ps->bursts[1].count, 4);
    ASSERT_EQ(ps->startColors.size(), 2u) << "the colour that is no colour is left out";
    // The green entry was third in the file and has moved up to index 1, because "red" was left
    // out.
    EXPECT_EQ(ps->startColors[1].g, 1);
    // The message gives the place in the file's list, not in the shortened list that the system
    // keeps.
    EXPECT_TRUE(log.Contains("Scene.json: dust.colours[1]: expected a colour"));
}

}  // namespace
