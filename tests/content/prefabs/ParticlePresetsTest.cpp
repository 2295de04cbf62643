// The particle presets: every preset of data/scenes/ParticlePresets.json applies without a report,
// its lengths scaled as asked; an unknown preset is reported and changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../../engine/SourceDir.h"
#include "content/prefabs/ParticlePresets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Applies presets to bare particle systems and compares the resulting fields with the JSON they
// came from. Make() switches the object off before adding the component, so nothing starts playing
// while a test reads the fields. The scene pointer is taken from the runtime, so it has to stay
// declared after it.
struct ParticlePresetsTest : ::testing::Test {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::Scene* scene = runtime.scenes().CreateScene("Effects");
    engine::ParticleSystem* Make() {
        engine::Object* o = scene->CreateRoot("Effect");
        o->SetActive(false);
        return o->AddComponent<engine::ParticleSystem>();
    }
};

TEST_F(ParticlePresetsTest, EveryPresetAppliesWithItsLengthsScaled) {
    std::ifstream in(SourceDir() + "/data/scenes/ParticlePresets.json");
    const nlohmann::json presets = nlohmann::json::parse(in);
    // With an empty file the loop below would check nothing and still pass.
    ASSERT_FALSE(presets.empty());
    for (const auto& [name, preset] : presets.items()) {
        SCOPED_TRACE(name);
        engine::ParticleSystem* plain = Make();
        engine::ParticleSystem* doubled = Make();
        content::ApplyParticlePreset(*plain, name);
        // The first factor scales every length, the second only sizes, on top of the first. A
        // speed of 4 becomes 8, a size of 0.5 becomes 0.5 * 2 * 1.5 = 1.5.
        content::ApplyParticlePreset(*doubled, name, {2, 1.5f});
        // A preset may leave fields out, and indexing a const json with a missing key is
        // undefined, hence the check first.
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
            EXPECT_EQ(plain->startColors.size(), preset["colours"].size());
        }
    }
    // The log is not cleared between presets, so one error from any of them fails here.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(ParticlePresetsTest, AnUnknownPresetIsReportedAndChangesNothing) {
    engine::ParticleSystem* ps = Make();
    const float rate = ps->rateOverTime, spread = ps->spread;
    content::ApplyParticlePreset(*ps, "fireworks");
    EXPECT_TRUE(log.Contains("no preset 'fireworks'"));
    EXPECT_EQ(ps->rateOverTime, rate);
    EXPECT_EQ(ps->spread, spread);
}

}  // namespace
