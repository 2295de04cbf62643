// An animation that plays round after round with its sound, until stopped; one the skeleton
// lacks still sounds once a frame at the most instead of spinning.
#include <gtest/gtest.h>

#include "../../engine/SourceDir.h"
#include "../audio/EffectsFixture.h"
#include "engine/core/Object.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "game/house/ambient/AnimationWithSound.h"

namespace {

constexpr const char* SOUND_LINE = "[AudioServiceComponent] Requested to play AccidentPlayground";

struct AnimationWithSoundTest : EffectsFixture {
    AnimationWithSoundTest() : EffectsFixture({AudioId::AccidentPlayground}) {}

    // A child on the Male rig with the accident's sound over `animation`.
    AnimationWithSound* Child(const std::string& animation) {
        engine::Object* o = runtime.scenes().CreateScene("Street")->CreateRoot("Patient");
        auto* skeleton = o->AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::LoadFile(SourceDir() + "/data/rigs/character_male.json"));
        EXPECT_TRUE(skeleton->Initialize());
        auto* sound = o->AddComponent<AnimationWithSound>();
        sound->skeletonAnimation = skeleton;
        sound->animationAndSound = {animation, AudioId::AccidentPlayground};
        return sound;
    }
};

TEST_F(AnimationWithSoundTest, EachRoundPlaysTheAnimationOnceWithItsSoundUntilStopped) {
    AnimationWithSound* sound = Child("panic");  // 0.6 s
    runtime.StepFrames(1);
    EXPECT_EQ(log.Count(SOUND_LINE), 1);
    auto* skeleton = sound->skeletonAnimation.Get();
    ASSERT_NE(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state().GetCurrent(0)->animation().name, "panic");
    EXPECT_FALSE(skeleton->state().GetCurrent(0)->loop());
    Seconds(1.25);  // rounds at 0, 0.6 and 1.2 s
    EXPECT_EQ(log.Count(SOUND_LINE), 3);
    sound->Stop();
    Seconds(2);
    EXPECT_EQ(log.Count(SOUND_LINE), 3);
    EXPECT_FALSE(sound->playing());
}

TEST_F(AnimationWithSoundTest, AnAnimationTheSkeletonLacksSoundsAtMostOnceAFrame) {
    AnimationWithSound* sound = Child("no-such-animation");
    runtime.StepFrames(10);
    EXPECT_LE(log.Count(SOUND_LINE), 10);
    EXPECT_GE(log.Count(SOUND_LINE), 9);
    EXPECT_TRUE(sound->playing());
}

}  // namespace
