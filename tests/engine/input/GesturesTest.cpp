// The finger layer: down / set / up with screen and world points, swipes on their thresholds,
// and taps that are not swipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// Drives the finger layer with injected touches, one game frame at a time, and compares the order
// of its signals with an expected string. The constructor hooks every signal to the same event
// list, and swipes also keep their Finger so that the travel can be checked. Stroke plays a whole
// gesture; the tests that need odd timing inject the touches themselves. An injected touch has no
// effect on the signals until a frame is stepped, so each inject is followed by StepFrames.
struct GesturesTest : ::testing::Test {
    Runtime runtime;
    InputSystem input{runtime, EventSource::InjectedOnly};
    Gestures& gestures = input.gestures();
    std::vector<std::string> events;
    std::vector<Finger> swipes;
    GesturesTest() {
        gestures.fingerDown.Connect([this](const Finger& f) { events.push_back("down" + std::to_string(f.index)); }).Release();
        gestures.fingerSet.Connect([this](const Finger& f) { events.push_back("set" + std::to_string(f.index)); }).Release();
        gestures.fingerUp.Connect([this](const Finger& f) { events.push_back("up" + std::to_string(f.index)); }).Release();
        gestures.fingerTap.Connect([this](const Finger& f) { events.push_back("tap" + std::to_string(f.index)); }).Release();
        gestures.fingerSwipe.Connect([this](const Finger& f) {
            events.push_back("swipe" + std::to_string(f.index));
            swipes.push_back(f);
        }).Release();
    }
    // Down at `from`, `frames` frames of moves evenly to `to`, then up.
    void Stroke(Vec2 from, Vec2 to, int frames) {
        input.InjectTouchDown(1, from);
        runtime.StepFrames(1);
        // With 0 frames the loop is skipped, so nothing is divided by zero and the up follows in
        // the frame after the down. Otherwise the last move has a factor of 1 and ends on `to`.
        for (int i = 1; i <= frames; ++i) {
            input.InjectTouchMove(1, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            runtime.StepFrames(1);
        }
        input.InjectTouchUp(1, to);
        runtime.StepFrames(1);
    }
    std::string Joined() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

TEST_F(GesturesTest, FingerDownSetUpCarryScreenAndWorldPoints) {
    Scene* scene = runtime.scenes().CreateScene("S");
    Object* cam = scene->CreateRoot("Camera");
    cam->transform.SetLocalPosition({10, 0, -10});
    cam->AddComponent<Camera>();
    Vec3 world;
    Vec3 atDistance;
    // The up is what this handler waits for, because a Finger's world points depend on where it is
    // in that frame.
    gestures.fingerUp.Connect([&](const Finger& f) {
        world = f.worldPosition;
        atDistance = f.GetWorldPosition(10);
    }).Release();
    input.InjectTouchDown(1, {960, 540});
    runtime.StepFrames(1);
    runtime.StepFrames(1);
    input.InjectTouchMove(1, {1060, 540});
    input.InjectTouchDown(2, {0, 0});
    runtime.StepFrames(1);
    // The up brings a new position of its own: y drops from 540 to 440 here without any move
    // before it.
    input.InjectTouchUp(1, {1060, 440});
    runtime.StepFrames(1);
    // Finger 1 travelled 141 pixels in four frames: a swipe after its up.
    EXPECT_EQ(Joined(), "down1 set1 set1 set1 down2 set2 up1 swipe1 set2");
    // The camera shows 100 pixels per unit around (960, 540) and stands at x 10, so (1060, 440)
    // becomes 10 + 1 and 0 - 1. Ten units in front of the camera at z -10 is z 0.
    EXPECT_NEAR(world.x, 11, 1e-4f);
    EXPECT_NEAR(world.y, -1, 1e-4f);
    EXPECT_NEAR(atDistance.z, 0, 1e-4f);
    // This has to be an ASSERT, since the next lines index both entries.
    ASSERT_EQ(gestures.fingers().size(), 2u);  // a lifted finger stays for its last frame
    EXPECT_TRUE(gestures.fingers()[0].up);
    EXPECT_EQ(gestures.fingers()[1].index, 2);
    EXPECT_NEAR(gestures.fingers()[1].startWorldPosition.x, 10 - 9.6f, 1e-4f);
    runtime.StepFrames(1);
    EXPECT_EQ(gestures.fingers().size(), 1u);
}

TEST_F(GesturesTest, SwipeNeedsItsTravelWithinItsTimeAndATapIsNotASwipe) {
    struct Case { const char* name; int screenHeight; float travel; int moveFrames; const char* last; };
    // At 1080 pixels the threshold is 50 pixels; at 540 it is 25. Down to up takes moveFrames + 1
    // frames of 1/60 s: 29 frames are within 0.5 s, 31 are not.
    const Case cases[] = {
        {"just short of the threshold", 1080, 49, 5, "tap1"},
        {"at the threshold", 1080, 50, 5, "swipe1"},
        {"long and quick", 1080, 300, 5, "swipe1"},
        {"long but slow", 1080, 300, 30, "up1"},
        {"just within the time", 1080, 300, 28, "swipe1"},
        {"scaled to a small screen", 540, 26, 5, "swipe1"},
        {"small screen, too short", 540, 24, 5, "tap1"},
        {"still finger", 1080, 0, 0, "tap1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.SetScreenSize(1920, c.screenHeight);
        events.clear();
        swipes.clear();
        // (-0.6, 0.8) has length 1, so the stroke is exactly `travel` long: 50 gives (-30, 40).
        Stroke({500, 500}, {500 - c.travel * 0.6f, 500 + c.travel * 0.8f}, c.moveFrames);
        EXPECT_EQ(events.back(), c.last);
        // The last event alone would not show a tap and a swipe both being raised; the sum does.
        // The slow stroke must raise neither.
        EXPECT_EQ(std::count(events.begin(), events.end(), "swipe1") + std::count(events.begin(), events.end(), "tap1"),
                  std::string(c.last) == "up1" ? 0 : 1);
        if (!swipes.empty()) {
            EXPECT_NEAR(swipes[0].swipeScreenDelta().x, -c.travel * 0.6f, 1e-3f);
            EXPECT_NEAR(swipes[0].swipeScreenDelta().y, c.travel * 0.8f, 1e-3f);
        }
    }
    EXPECT_FLOAT_EQ(Gestures::SwipeThresholdPixels(720), 50.0f * 720 / 1080);
}

TEST_F(GesturesTest, CanceledFingerIsNeitherTapNorSwipe) {
    input.InjectTouchDown(1, {100, 100});
    runtime.StepFrames(1);
    // 300 pixels in two frames would be a swipe if the finger were lifted, so only the cancel can
    // hold it back.
    input.InjectTouchMove(1, {400, 100});
    runtime.StepFrames(1);
    input.InjectTouchCancel(1);
    runtime.StepFrames(1);
    EXPECT_EQ(Joined(), "down1 set1 set1 up1");
}

}  // namespace
