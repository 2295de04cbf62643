// The idle behaviour of a staff character: the tickle on a tap (sound, animation, the run to a
// new way point, taps during it ignored), the weighted steps, a way point too near, and the
// restart lock of two holders.
#include <gtest/gtest.h>

#include <cmath>

#include "StaffFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/TreeDump.h"
#include "game/house/characters/CharacterMovementPosition.h"

namespace {

using S = IdleCharacterController::State;
using Internal = IdleCharacterController::InternalState;
using IdleCharacterTest = StaffFixture;

// Standing about for long stretches: nothing moves unless the child taps.
const std::vector<IdleCharacterController::StateConfiguration> STANDING = {{S::Idle, 1, 30, 30}};

float DistanceToNearestWayPoint(engine::Object* staff) {
    float best = 1e9f;
    for (const auto& p : StaffFixture::Idle(staff).positions) {
        const engine::Vec3 a = p->position(), b = staff->transform.position();
        best = std::min(best, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
    }
    return best;
}

TEST_F(IdleCharacterTest, ATapTicklesTheCharacterThenItRunsToAnotherWayPoint) {
    engine::Object* staff = Staff("reception", true, STANDING);
    Seconds(0.2);
    ASSERT_EQ(Idle(staff).internalState(), Internal::Active);
    ASSERT_EQ(Playing(staff), "blink");

    TapCharacter(staff);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Requested to play StaffTickle"));
    EXPECT_EQ(Playing(staff), "tickle");
    EXPECT_EQ(Spine(staff).state, CharacterSpineController::State::Tickle);
    EXPECT_EQ(Idle(staff).internalState(), Internal::Tickling);
    EXPECT_NE(engine::DumpTree(runtime->scenes()).find("state=Tickling lock=0"), std::string::npos);

    // A tap during the tickle does nothing.
    Seconds(0.5);
    TapCharacter(staff);
    EXPECT_EQ(log.Count("Requested to play StaffTickle"), 1);
    EXPECT_EQ(Idle(staff).internalState(), Internal::Tickling);

    // Within 1.5 s of the first tap it runs off, facing the way point it runs to.
    Seconds(1.5 - 0.5 - 4.0 / 60);
    EXPECT_EQ(Idle(staff).internalState(), Internal::Active);
    EXPECT_TRUE(Idle(staff).moving());
    EXPECT_EQ(Playing(staff), "run");
    // It arrives at a way point farther than 1 unit from where it stood (the one at x = 0.5 is
    // too near), at 3 units a second give or take a fifth: 6 units take at most 2.4 s.
    Seconds(2.5);
    EXPECT_FALSE(Idle(staff).moving());
    EXPECT_LT(DistanceToNearestWayPoint(staff), 1e-3f);
    EXPECT_NEAR(std::abs(staff->transform.position().x), 6.0f, 1e-3f);
    EXPECT_EQ(Skeleton(staff).flipX(), staff->transform.position().x > 0);
    EXPECT_EQ(Playing(staff), "blink");
}

TEST_F(IdleCharacterTest, StepsAreDrawnByWeightAndNeverWithWeightZero) {
    engine::Object* staff = Staff("lab", false, {{S::Moving, 1, 0, 0}, {S::Idle, 0, 1, 1}, {S::IdleSpecial, 3, 0.5f, 0.5f}});
    int moves = 0, specials = 0, idles = 0, seen = 0;
    Idle(staff).ResumeIdleAnimation();
    for (int frame = 0; frame < 60 * 240; ++frame) {
        for (; seen < Idle(staff).stepCount(); ++seen) {
            const S step = Idle(staff).lastStep();
            moves += step == S::Moving;
            specials += step == S::IdleSpecial;
            idles += step == S::Idle;
        }
        runtime->StepFrames(1);
    }
    EXPECT_EQ(idles, 0);
    ASSERT_GT(moves + specials, 100);
    EXPECT_NEAR(static_cast<double>(moves) / (moves + specials), 0.25, 0.08);
}

TEST_F(IdleCharacterTest, AWayPointWithinOneUnitStopsTheCharacterForGood) {
    content::StaffCharacterDef def;
    def.roomId = "ward";
    def.position = {0, -3, 0};
    def.wayPoints = {{0.8f, -3, 0}};
    def.idleSteps = {{S::Moving, 1, 0, 0}};
    engine::Object* staff = content::BuildStaffCharacter(*root, def);
    Seconds(1);
    EXPECT_EQ(Idle(staff).internalState(), Internal::Active);
    EXPECT_FALSE(Idle(staff).moving());
    EXPECT_FLOAT_EQ(staff->transform.position().x, 0);
    // A tickle still works, and it stays where it is afterwards.
    TapCharacter(staff);
    EXPECT_EQ(Playing(staff), "tickle");
    Seconds(2);
    EXPECT_FLOAT_EQ(staff->transform.position().x, 0);
}

TEST_F(IdleCharacterTest, TwoLockHoldersMustBothResumeBeforeItIdlesAgain) {
    engine::Object* staff = Staff("op", true, STANDING);
    Seconds(0.2);
    IdleCharacterController& idle = Idle(staff);
    idle.StopIdleAnimation(true);
    idle.StopIdleAnimation(true);
    EXPECT_EQ(idle.internalState(), Internal::Locked);
    EXPECT_EQ(idle.restartLock(), 2);
    TapCharacter(staff);
    EXPECT_FALSE(log.Contains("StaffTickle"));  // no tickle while held
    idle.ResumeIdleAnimation();
    EXPECT_EQ(idle.internalState(), Internal::Locked);
    EXPECT_EQ(idle.restartLock(), 1);
    idle.ResumeIdleAnimation();
    EXPECT_EQ(idle.internalState(), Internal::Active);
    EXPECT_EQ(idle.restartLock(), 0);
}

TEST_F(IdleCharacterTest, TicklingARunningCharacterStopsItWhereItIs) {
    engine::Object* staff = Staff("xray", true, {{S::Moving, 1, 0, 0}});
    Seconds(0.5);
    ASSERT_TRUE(Idle(staff).moving());
    const float x = staff->transform.position().x;
    TapCharacter(staff);
    EXPECT_FALSE(Idle(staff).moving());
    const float stopped = staff->transform.position().x;
    EXPECT_NEAR(stopped, x, 0.2f);
    Seconds(0.9);
    EXPECT_FLOAT_EQ(staff->transform.position().x, stopped);
    EXPECT_EQ(Playing(staff), "tickle");
}

}  // namespace
