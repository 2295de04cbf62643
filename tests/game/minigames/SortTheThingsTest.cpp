// The sorting game played headless as a child plays it: things are dragged with one finger onto
// the jars, a jar of another kind lets them go, the borders hold them, two fingers move nothing,
// and the score counts the seconds left.
#include <gtest/gtest.h>

#include <cmath>

#include "MiniGameSceneFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/minigames/sorting/SortTheThings.h"
#include "game/minigames/sorting/SortTheThingsCollectionArea.h"
#include "game/minigames/sorting/SortTheThingsItem.h"

namespace {

// A height above the jars where a thing can be carried from one to another without touching any.
constexpr float LANE_Y = -2.0f;

// Each test starts from a freshly loaded, running game. Fingers drive what depends on touch, while
// PutInJar skips the drag where only the sorting counts. Positions are compared in world units,
// and the list of things is ordered front to back, so its front is the thing drawn foremost. The
// game pointer belongs to the loaded scene and must be looked up again after a replay.
struct SortTheThingsTest : MiniGameSceneFixture {
    SortTheThings* game = nullptr;

    void SetUp() override {
        LoadGame(SceneNames::GAME_SORT_THE_THINGS);
        game = engine::Object::Find("SortTheThings")->GetComponent<SortTheThings>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isRunning());
    }
    engine::Vec2 At(const SortTheThingsItem* item) const { return item->transform().position().xy(); }
    // The centre of the jar of `kind`'s trigger.
    engine::Vec2 AreaCentre(int kind) const {
        engine::Object* area = engine::Object::Find("SortArea_" + std::to_string(kind));
        return area->GetComponent<engine::Collider2D>()->bounds().center();
    }
    // Sets the thing down in its own jar and runs one frame of a physics step.
    void PutInJar(SortTheThingsItem* item) {
        const engine::Vec2 jar = AreaCentre(item->typeId());
        // No finger is involved: the thing is moved by its transform, and the step that follows
        // lets the jar's trigger notice it.
        item->transform().SetPosition({jar.x, jar.y, 0});
        runtime->Step(20000);
    }
    // The deepest thing (of `kind`, when given) that no other thing covers, so a finger on it finds it.
    SortTheThingsItem* Uncovered(int kind = -1) const {
        // Walking the list backwards starts with the deepest thing. One with another centre closer
        // than 1.2 units counts as covered, whether that other lies in front or behind, which is
        // stricter than needed but keeps the finger from finding the wrong thing. The result is
        // null when every candidate has such a neighbour, so callers assert on it.
        for (auto it = game->items().rbegin(); it != game->items().rend(); ++it) {
            if (kind >= 0 && (*it)->typeId() != kind) continue;
            bool covered = false;
            for (const SortTheThingsItem* other : game->items())
                if (other != *it && engine::Vec2::Distance(At(other), At(*it)) < 1.2f) covered = true;
            if (!covered) return *it;
        }
        return nullptr;
    }
    // Picks the thing up, carries it along the lane above the jars and lets it go over `kind`'s jar.
    void CarryTo(SortTheThingsItem* item, int kind) {
        // The path goes straight up or down to the lane, sideways along it, then into the jar, so
        // no other jar is crossed on the way. With the touch, the release and the two closing
        // frames it takes 1 + 8 + 12 + 8 + 1 + 2 = 32 frames, about half a second of the game's
        // clock.
        const engine::Vec2 start = At(item);
        const engine::Vec2 lane{AreaCentre(kind).x, LANE_Y};
        Down(start);
        MoveAlong(start, {start.x, LANE_Y}, 8);
        MoveAlong({start.x, LANE_Y}, lane, 12);
        MoveAlong(lane, AreaCentre(kind), 8);
        Up(AreaCentre(kind));
        Frames(2);
    }
};

TEST_F(SortTheThingsTest, DealsEveryThingInsideTheInnerAreaTurnedAndOfAKind) {
    ASSERT_EQ(game->items().size(), 16u);
    // Things may lie anywhere but in the left 20 % and the bottom 30 % of the bordered area; the
    // small tolerances absorb float rounding.
    const float w = game->borderRight - game->borderLeft, h = game->borderTop - game->borderBottom;
    for (const SortTheThingsItem* item : game->items()) {
        SCOPED_TRACE(item->object()->name);
        const engine::Vec2 p = At(item);
        EXPECT_GE(p.x, game->borderLeft + 0.2f * w - 1e-4f);
        EXPECT_LE(p.x, game->borderRight + 1e-4f);
        EXPECT_GE(p.y, game->borderBottom + 0.3f * h - 1e-4f);
        EXPECT_LE(p.y, game->borderTop + 1e-4f);
        // Euler angles may come back as 0 to 360, so a turn of 350 is read as -10 before it is
        // held against the limit of 15 degrees either way.
        const float turn = item->transform().localEulerAngles().z;
        EXPECT_LE(std::fabs(turn > 180 ? turn - 360 : turn), 15.0f + 1e-3f);
        EXPECT_GE(item->typeId(), 0);
        EXPECT_LT(item->typeId(), 4);
        ASSERT_NE(item->shownArt(), nullptr);
        EXPECT_TRUE(item->shownArt()->object()->activeSelf());
    }
    EXPECT_EQ(engine::Object::Find("SortScore")->GetComponent<engine::Label>()->GetText(), "0");
    EXPECT_FALSE(engine::Object::Find("SortEndPanel"));
}

TEST_F(SortTheThingsTest, ASortedThingScoresTheWholeSquareRootOfTheSecondsLeft) {
    struct Case { float secondsLeft; int score; };
    // The root is cut off, not rounded: 99.9 gives 9.99 and scores 9, 60 gives 7.75 and scores 7,
    // and 0.5 gives 0.71 and scores nothing.
    const Case cases[] = {{100, 10}, {99.9f, 9}, {0.5f, 0}, {60, 7}, {35.9f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // A sorted thing leaves the list, so the front is a new thing in each case. The score adds
        // up over the cases, hence the difference from before.
        SortTheThingsItem* item = game->items().front();
        const int before = game->score();
        game->SetTimeRemaining(c.secondsLeft);
        // Put straight into its jar: the physics step that sees it comes first in the frame, before the clock.
        PutInJar(item);
        EXPECT_FALSE(item->isDraggable());
        EXPECT_EQ(game->score() - before, c.score);
    }
}

TEST_F(SortTheThingsTest, AThingDroppedOnAnotherKindsJarStaysAndCanBePickedUpAgain) {
    SortTheThingsItem* item = Uncovered(1);
    ASSERT_NE(item, nullptr);
    CarryTo(item, 2);
    EXPECT_TRUE(item->isDraggable());
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(game->items().size(), 16u);
    EXPECT_LT(std::fabs(At(item).x - AreaCentre(2).x), 0.05f) << "it stays where it was let go";
    EXPECT_EQ(Count("Requested to play GamesSortWrongDrop"), 1);

    // The second carry starts from the wrong jar, where the thing was left. The two carries use up
    // about one second, and the root of 59 is 7.68, hence the 7 below.
    CarryTo(item, 1);
    EXPECT_FALSE(item->isDraggable());
    EXPECT_EQ(game->items().size(), 15u);
    EXPECT_EQ(game->score(), 7) << "sorted with about 59 s left";
    EXPECT_EQ(Count("Requested to play GamesSortCollect"), 1);
    // Leaving the list doesn't destroy the thing: it stays in the jar, and half a second is enough
    // for it to turn grey and shrink to half its starting size.
    Seconds(0.5);
    EXPECT_TRUE(item->isGrey());
    EXPECT_NEAR(item->transform().localScale().x, item->localScaleStart().x * 0.5f, 1e-4f);
}

TEST_F(SortTheThingsTest, TheTouchedThingComesToTheFrontGrowsAndSettlesSmallerWhenLetGo) {
    SortTheThingsItem* item = Uncovered();
    ASSERT_NE(item, nullptr);
    // A thing already in front would make the reordering below pass without proving anything.
    ASSERT_NE(item, game->items().front());
    const float start = item->localScaleStart().x;
    Down(At(item));
    EXPECT_EQ(game->items().front(), item);
    EXPECT_EQ(item->transform().localPosition().z, 0.0f);
    // Depth follows the list without gaps: 0 for the touched thing, up to 15 for the last of the
    // sixteen.
    for (size_t i = 0; i < game->items().size(); ++i) EXPECT_EQ(game->items()[i]->transform().localPosition().z, static_cast<float>(i));
    Seconds(0.25);
    EXPECT_NEAR(item->transform().localScale().x, start * 1.2f, 1e-4f);
    Up(At(item));
    Seconds(0.25);
    // The resting size is below the starting one, not equal to it: a start of 1 grows to 1.2 while
    // held and settles at about 0.83.
    EXPECT_NEAR(item->transform().localScale().x, start / 1.2f, 1e-4f);
}

TEST_F(SortTheThingsTest, AThingStopsAtTheBordersAndTwoFingersMoveNothing) {
    SortTheThingsItem* item = Uncovered();
    ASSERT_NE(item, nullptr);
    const engine::Vec2 start = At(item);
    Down(start);
    // Eighteen units in 120 moves are 0.15 a frame. Steps this small bring the thing close to the
    // border before the first target beyond it is refused, which the 0.4 margin below relies on.
    const engine::Vec2 past{start.x + 18, start.y};
    MoveAlong(start, past, 120);
    EXPECT_LT(At(item).x, game->borderRight);
    EXPECT_GT(At(item).x, game->borderRight - 0.4f) << "it followed the finger up to the border";
    const engine::Vec2 stopped = At(item);
    // The finger now moves only upwards, yet stays past the right border. The height must not
    // change either, so a refused target is refused whole and not clamped on one axis.
    MoveAlong(past, {past.x, past.y + 10}, 10);
    EXPECT_EQ(At(item).x, stopped.x);
    EXPECT_EQ(At(item).y, stopped.y) << "a target past the border leaves it where it is";
    Up({past.x, past.y + 10});

    SortTheThingsItem* other = Uncovered();
    ASSERT_NE(other, nullptr);
    const engine::Vec2 from = At(other);
    Down(from, 1);
    // The second finger lands before the first one moves, so the exact comparisons below cover the
    // whole drag.
    Down({-8.5f, 3.0f}, 2);
    MoveAlong(from, {from.x - 3, from.y - 1}, 10, 1);
    EXPECT_EQ(At(other).x, from.x);
    EXPECT_EQ(At(other).y, from.y);
    Up({-8.5f, 3.0f}, 2);
    Up({from.x - 3, from.y - 1}, 1);
}

// Fifteen things are put straight into their jars, which costs little time, and the last is
// carried by finger so that the end comes from a real drop.
TEST_F(SortTheThingsTest, SortingTheLastThingEndsTheGameAtOnceAndReplayPlaysAnew) {
    while (game->items().size() > 1) PutInJar(game->items().front());
    EXPECT_TRUE(game->isRunning());
    const int before = game->score();
    SortTheThingsItem* last = game->items().front();
    CarryTo(last, last->typeId());
    EXPECT_FALSE(game->isRunning());
    EXPECT_GT(game->timeRemaining(), 55.0f);
    // Any time between 55 and 60 seconds has a root between 7.4 and 7.8, so the exact frame of the
    // drop doesn't matter.
    EXPECT_EQ(game->score() - before, 7);
    EXPECT_EQ(Count("[SortTheThings::TriggerGameEnd] Sorted 16 of 16, score " + std::to_string(game->score())), 1);
    EXPECT_EQ(Count("Requested to play GamesSortEnd"), 1);
    ASSERT_NE(engine::Object::Find("SortEndPanel"), nullptr);
    EXPECT_EQ(engine::Object::Find("SortEndScore")->GetComponent<engine::Label>()->GetText(), std::to_string(game->score()));
    EXPECT_FALSE(engine::Object::Find("SortScore"));

    // Another round: the scene anew behind the curtain.
    Tap("SortReplayButton");
    Seconds(2.5);
    ASSERT_TRUE(runtime->scenes().IsLoaded(SceneNames::GAME_SORT_THE_THINGS));
    // The replay loads the scene again, so the fixture's pointer no longer stands for the running
    // game.
    auto* again = engine::Object::Find("SortTheThings")->GetComponent<SortTheThings>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isRunning());
    EXPECT_EQ(again->items().size(), 16u);
    EXPECT_EQ(again->score(), 0);
    EXPECT_FALSE(engine::Object::Find("SortEndPanel"));
    // The log was not cleared, so this counts the start in SetUp and the one after the replay.
    EXPECT_EQ(Count("[SortTheThings::Start] 16 things of 4 kinds, 60 s"), 2);
}

TEST_F(SortTheThingsTest, TheClockFillsTheBottleAndEndsTheGameWhenTheTimeIsUp) {
    auto* timer = engine::Object::Find("SortTimer")->GetComponent<engine::Image>();
    Seconds(30);
    // The fill is the share of the 60 seconds that has passed; the tolerance of 0.01 allows for
    // 0.6 seconds, which covers the frames run while loading.
    EXPECT_NEAR(timer->fillAmount, 0.5f, 0.01f);
    EXPECT_TRUE(game->isRunning());
    // The extra tenth carries the clock past 60 seconds even if frame times add up slightly short.
    Seconds(30.1);
    EXPECT_FALSE(game->isRunning());
    EXPECT_GT(timer->fillAmount, 0.99f);
    EXPECT_EQ(Count("[SortTheThings::TriggerGameEnd] Sorted 0 of 16, score 0"), 1);
    ASSERT_NE(engine::Object::Find("SortEndPanel"), nullptr);
}

}  // namespace
