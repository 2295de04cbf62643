// The decorations that act by themselves: the mouse's chance and its gestures, one random item
// a visit, the screen's pictures, and a simple character at the end of its list.
#include <gtest/gtest.h>

#include <set>

#include "DecorationsFixture.h"
#include "content/prefabs/DecorationPrefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/decorations/MouseDecoration.h"
#include "game/house/decorations/RandomItemDecoration.h"
#include "game/house/decorations/ScreensDecoration.h"
#include "game/house/characters/SimpleCharacterController.h"

namespace {

using DecorationKindsTest = DecorationsFixture;

// Each mouse makes its own draw, so one scene with 600 of them stands for 600 separate visits. The
// single frame comes before any result is read.
TEST_F(DecorationKindsTest, TheMouseShowsOnAboutThreeVisitsInTenAfterFiveTo59Seconds) {
    engine::Object* room = Named("Room_kitchen");
    std::vector<MouseDecoration*> mice;
    for (int i = 0; i < 600; ++i) mice.push_back(room->CreateChild("Visit" + std::to_string(i))->AddComponent<MouseDecoration>());
    runtime->StepFrames(1);
    // The starting values lie outside the expected delays of 5 to 59, so the first shown mouse
    // replaces both.
    int shown = 0, earliest = 100, latest = 0;
    for (MouseDecoration* m : mice) {
        if (!m->willAppear()) {
            EXPECT_EQ(m->appearDelay(), 0);
            continue;
        }
        ++shown;
        earliest = std::min(earliest, m->appearDelay());
        latest = std::max(latest, m->appearDelay());
    }
    // The spread of a share over 600 draws at 0.30 is about 0.019, so 0.06 leaves roughly three
    // times that: between 144 and 216 shown mice pass.
    EXPECT_NEAR(shown / 600.0, 0.30, 0.06);
    // Both ends are compared exactly, so each must really turn up among the shown mice. APPEAR_MAX
    // is exclusive: the longest delay is one second below it.
    EXPECT_EQ(earliest, MouseDecoration::APPEAR_MIN);
    EXPECT_EQ(latest, MouseDecoration::APPEAR_MAX - 1);
}

TEST_F(DecorationKindsTest, TheMouseAppearsPlaysSomeGesturesAndEndsWithItsAction) {
    MouseDecoration* mouse = nullptr;
    // Not every mouse appears, so mice are built until one will. At three in ten, sixty misses in
    // a row have a chance of about 5 in ten billion.
    for (int i = 0; i < 60 && !mouse; ++i) {
        MouseDecoration* m = content::BuildMouse(*Named("Room_kitchen"), "test" + std::to_string(i), {0, -3.1f, 0});
        runtime->StepFrames(1);
        if (m->willAppear()) mouse = m;
    }
    ASSERT_NE(mouse, nullptr);
    EXPECT_NE(Dump().find("waiting " + std::to_string(mouse->appearDelay()) + "s"), std::string::npos);
    engine::SkeletonAnimation* skeleton = mouse->mouseAnimation.Get();
    EXPECT_EQ(Playing(skeleton), "");
    Seconds(mouse->appearDelay());
    EXPECT_TRUE(mouse->appeared());
    EXPECT_EQ(Playing(skeleton), "appear");
    // Read at once, before later frames take entries off the queue. The closing "action" is one
    // entry, and "wait", "idle" and "blink" can add up to three.
    const size_t queued = skeleton->state().QueuedCount(0);
    EXPECT_GE(queued, 1u);
    EXPECT_LE(queued, 4u);
    std::vector<std::string> played{"appear"};
    // Only changes of name are recorded, over six seconds of frames, so each queued animation must
    // differ from the one before it for the count below to match.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        runtime->StepFrames(1);
        if (Playing(skeleton) != played.back()) played.push_back(Playing(skeleton));
    }
    EXPECT_EQ(played.size(), queued + 1);
    EXPECT_EQ(played.back(), "action");
    const std::vector<std::string> order{"appear", "wait", "idle", "blink", "action"};
    // The position only moves forward, so gestures may be left out but not swapped: "appear",
    // "idle", "action" stop at 0, 2 and 4, while a "wait" after "blink" runs to 5 and fails.
    size_t at = 0;
    for (const std::string& p : played) {
        while (at < order.size() && order[at] != p) ++at;
        EXPECT_LT(at, order.size()) << p << " out of order";
    }
}

TEST_F(DecorationKindsTest, ExactlyOneRandomItemShowsAndEachComesUpOverVisits) {
    const std::vector<std::string> pictures{"house/decor/bed_teddy", "house/decor/bed_book", "house/decor/bed_card"};
    std::set<int> chosen;
    // With three equally likely pictures, forty visits miss a given one with a chance of about 1
    // in ten million.
    for (int visit = 0; visit < 40; ++visit) {
        RandomItemDecoration* item = content::BuildRandomItem(*Named("Room_ward"), {"visit", visit + 1, {0, 0, 0}, pictures});
        int active = 0;
        for (const auto& i : item->items) active += i->activeSelf();
        EXPECT_EQ(active, 1);
        EXPECT_TRUE(item->items[item->chosen()]->activeSelf());
        chosen.insert(item->chosen());
    }
    EXPECT_EQ(chosen.size(), pictures.size());
}

TEST_F(DecorationKindsTest, TheScreenShowsItsPicturesInTurn) {
    auto& screens = Get<ScreensDecoration>("Screens_xray");
    std::set<int> shown;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        runtime->StepFrames(1);
        // A negative index means that no picture is up at the moment, and it must not be used to
        // index the sprites.
        if (screens.shown() >= 0) {
            shown.insert(screens.shown());
            EXPECT_EQ(screens.image->sprite.path, screens.sprites[screens.shown()].path);
        }
    }
    EXPECT_EQ(shown.size(), screens.sprites.size());
}

TEST_F(DecorationKindsTest, ASimpleCharacterStaysOnTheLastLoopOfItsList) {
    auto& duck = Get<SimpleCharacterController>("SimpleCharacter_nursery");
    EXPECT_EQ(Playing(duck.skeletonAnimation.Get()), "swim");
    // The first call moves from "swim" to index 1, and the second finds no further entry and stays
    // there instead of wrapping round to "swim".
    duck.StartNextAnimationLoop();
    duck.StartNextAnimationLoop();
    runtime->StepFrames(1);
    EXPECT_EQ(duck.animationIndex, 1);
    EXPECT_EQ(Playing(duck.skeletonAnimation.Get()), "idle-bob");
}

}  // namespace
