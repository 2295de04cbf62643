// The hint hands: every gesture the scenes name is in the gestures' file and plays from its start
// through its steps, back to the start; a gesture the file lacks is reported and the hand stays.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/HintHandPrefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/ui/HintHand.h"

namespace {

// Every test gets its own runtime and log. The scene is made from the runtime and so has to be
// declared after it.
struct HintHandTest : ::testing::Test {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::Scene* scene = runtime.scenes().CreateScene("Hints");

    // The hint is switched off before the gesture is added, so no movement begins until the test
    // shows it.
    HintHand* Make(const std::string& gesture) {
        engine::Object* hint = scene->CreateRoot("Hint");
        engine::Object* hand = hint->CreateChild("Hand");
        engine::Object* ring = hint->CreateChild("Ring");
        hint->SetActive(false);
        return content::AddHintHand(hint, hand, ring, gesture);
    }
    // Counts 60 frames to a second. The cast cuts off decimals, so 0.5 is added to round to the
    // nearest frame: 0.33 s is 19.8 frames and gives 20.
    void Seconds(double s) { runtime.StepFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(HintHandTest, EveryGestureMovesTheHandAwayFromItsStartAndBackAgain) {
    for (const char* name : {"tap", "hold", "sway"}) {
        SCOPED_TRACE(name);
        HintHand* hint = Make(name);
        ASSERT_FALSE(hint->gesture.steps.empty());
        double length = 0;
        for (const HintHand::Step& step : hint->gesture.steps) length += step.seconds;
        // A yoyo loop plays its steps forwards and then backwards, so steps of 0.4 and 0.6 seconds
        // make a round of 2 seconds, not 1.
        if (hint->gesture.loop == engine::LoopType::Yoyo) length *= 2;
        engine::Object* hand = hint->hand.Get();
        hint->object()->SetActive(true);
        // Checked before any frame is stepped: showing the hint must put the hand at its start at
        // once.
        EXPECT_EQ(hand->transform.localPosition(), hint->gesture.from);
        // In a yoyo loop half a round is the turning point, where all steps have been played.
        Seconds(length / 2);
        EXPECT_GT(engine::Vec3::Distance(hand->transform.localPosition(), hint->gesture.from), 0.1f) << "the hand moves";
        Seconds(length / 2);
        // Both halves are rounded to whole frames, so the hand may be slightly off its start;
        // hence a tolerance instead of equality.
        EXPECT_LT(engine::Vec3::Distance(hand->transform.localPosition(), hint->gesture.from), 0.05f) << "one round ends where it began";
        hint->object()->SetActive(false);
        engine::Vec3 stopped = hand->transform.localPosition();
        Seconds(0.5);
        // Compared exactly, because a hidden hand must not move at all in these 30 frames.
        EXPECT_EQ(hand->transform.localPosition(), stopped) << "a hidden hint's hand rests";
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(HintHandTest, AnUnknownGestureIsReportedAndTheHandStaysStill) {
    HintHand* hint = Make("wave");
    // The hint is still created for an unknown name, only without steps, so the caller gets an
    // object it can use.
    EXPECT_TRUE(hint->gesture.steps.empty());
    EXPECT_TRUE(log.Contains("no gesture 'wave': the hand stays still"));
    hint->object()->SetActive(true);
    Seconds(1);
    // The hand is still at the zero position after a second on show, so an empty gesture does not
    // move it.
    EXPECT_EQ(hint->hand->transform.localPosition(), engine::Vec3{});
}

}  // namespace
