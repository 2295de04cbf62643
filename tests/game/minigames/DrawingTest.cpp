// The drawing board as a child plays it, headless on fixed frames: taps make dots, drags record
// points only beyond half a unit, several fingers draw at once, pens and widths change what new
// strokes look like and put them in front, the sponge clears the board even while fingers are
// down, the back control returns to the house, and bad input loses nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DrawingFixture.h"
#include "MiniGameFixture.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Color32;
using engine::Vec2;

constexpr Color32 WHITE{255, 255, 255, 255};
// The pixel form of 0xE53935, the colour the tests expect from Pen_1, so ink seen on the board and
// a stroke's own colour are held to the same value.
constexpr Color32 RED{0xE5, 0x39, 0x35, 255};
// The camera sits at z = -10: points lie `distance` in front of it.
constexpr float CAMERA_Z = -10;

TEST_F(DrawingFixture, TheBoardOpensWithWhiteTheFirstPenChosenAndTheThinWidth) {
    EXPECT_EQ(drawing().currentColor(), engine::Color::White());
    EXPECT_FLOAT_EQ(drawing().currentSize(), 0.1f);
    EXPECT_NEAR(drawing().distance, 18.99f, 1e-5f);
    float peak = 0;
    // The peak is gathered frame by frame because the overshoot is gone by the end: after these 18
    // frames the chosen pen must rest at exactly 1.5, while its unchosen neighbour stays at 1.
    for (int i = 0; i < 18; ++i) {
        Frame();
        peak = std::max(peak, DrawingObject("DrawingTools/Pen_0")->transform.localScale().x);
    }
    EXPECT_GT(peak, 1.5f) << "out-back overshoots on its way";
    EXPECT_FLOAT_EQ(DrawingObject("DrawingTools/Pen_0")->transform.localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(DrawingObject("DrawingTools/Pen_1")->transform.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(DrawingObject("DrawingTools/DrawingSize_0")->transform.localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(DrawingObject("DrawingTools/DrawingSize_1")->transform.localScale().x, 1.0f);
}

TEST_F(DrawingFixture, ATapDrawsOneStrokeOfOnePointShownAsARoundDot) {
    Down(1, {1, 1});
    Frame();
    Up(1, {1, 1});
    Frame();
    ASSERT_EQ(LiveStrokes(), 1);
    engine::LineRenderer* dot = Stroke(0);
    ASSERT_NE(dot, nullptr);
    ASSERT_EQ(dot->positionCount(), 1);
    EXPECT_NEAR(dot->GetPosition(0).x, 1, 1e-3f);
    EXPECT_NEAR(dot->GetPosition(0).y, 1, 1e-3f);
    // Depth is the camera's z plus the drawing distance, here -10 + 18.99 = 8.99.
    EXPECT_NEAR(dot->GetPosition(0).z, CAMERA_Z + 18.99f, 1e-4f);
    // A link ties a finger that is down to its stroke. Lifting the finger must drop the link and
    // hand the stroke to the board, which then counts it as settled.
    EXPECT_TRUE(drawing().links().empty());
    EXPECT_EQ(board().settledCount(), 1u);
    EXPECT_FALSE(dot->enabled()) << "the board shows it, not its own renderer";
    // Width 0.1: white within 0.04 of the centre all round, paper beyond 0.07.
    for (int k = 0; k < 8; ++k) {
        // The factor is a quarter of pi, so the eight samples go once round the dot. The radius is
        // 0.05: samples at 0.035 fall inside the ink and those at 0.075 outside it.
        float a = static_cast<float>(k) * 0.785398f;
        EXPECT_EQ(Seen({1 + std::cos(a) * 0.035f, 1 + std::sin(a) * 0.035f}), WHITE) << k;
        EXPECT_NE(Seen({1 + std::cos(a) * 0.075f, 1 + std::sin(a) * 0.075f}), WHITE) << k;
    }
}

TEST_F(DrawingFixture, ASlowDragRecordsAPointOnlyWhenTheFingerIsMoreThanHalfAUnitFromTheLast) {
    struct Case {
        float step;  // world units a frame
        int frames;
        int points;
        float lastX;  // of the last recorded point, from the start
    };
    // With steps of 0.07 the distance after 7 frames is 0.49, too short, and after 8 it is 0.56,
    // so points fall on frames 8, 16 and 24: with the first point that makes 4, the last at 24 *
    // 0.07 = 1.68. Steps of 0.49 need two frames a point, steps of 0.51 just one. The resting
    // finger keeps its single point.
    const Case cases[] = {{0.0f, 20, 1, 0.0f}, {0.07f, 30, 4, 1.68f}, {0.24f, 9, 4, 2.16f}, {0.49f, 4, 3, 1.96f}, {0.51f, 4, 5, 2.04f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Each case draws 0.8 below the one before, from y = 2 down to y = -1.2, so the lines stay
        // apart on the one board they share.
        Vec2 from{-4, 2.0f - static_cast<float>(n) * 0.8f};
        Down(1, from);
        Frame();
        Glide(1, from, from + Vec2{c.step * static_cast<float>(c.frames), 0}, c.frames);
        Up(1, from + Vec2{c.step * static_cast<float>(c.frames), 0});
        Frame();
        // The counter is both the index of this case's stroke and the row of the next case, so it
        // has to advance once per case. An ASSERT that fails before this line ends the whole test.
        engine::LineRenderer* line = Stroke(n++);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->positionCount(), c.points);
        EXPECT_NEAR(line->points.back().x - from.x, c.lastX, 1e-3f);
        for (int i = 1; i < line->positionCount(); ++i) EXPECT_GT(engine::Vec3::Distance(line->GetPosition(i), line->GetPosition(i - 1)), 0.5f);
    }
}

TEST_F(DrawingFixture, TwoFingersDrawTwoStrokesAtOnceAndLiftingOneLeavesTheOtherDrawing) {
    Down(1, {-4, 2});
    Down(2, {-4, -1});
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // Steps of 0.3 record a point on every second frame, at 0.6 from the last. After ten
        // frames both strokes have their first point and five more, the last one exactly at x =
        // -1.
        Move(1, {-4 + 0.3f * static_cast<float>(i), 2});
        Move(2, {-4 + 0.3f * static_cast<float>(i), -1});
        Frame();
    }
    ASSERT_EQ(drawing().links().size(), 2u);
    ASSERT_EQ(LiveStrokes(), 2);
    // Taken while both fingers are down, as the baseline for what follows: the lifted finger's
    // stroke must keep this count and the other's must grow from it.
    int first = Stroke(0)->positionCount(), second = Stroke(1)->positionCount();
    EXPECT_GT(first, 3);
    EXPECT_EQ(first, second);
    Up(1, {-1, 2});
    Frame();
    Glide(2, {-1, -1}, {3, -1}, 10);
    EXPECT_EQ(drawing().links().size(), 1u);
    EXPECT_EQ(drawing().links().front().finger.index, 2);
    EXPECT_EQ(Stroke(0)->positionCount(), first);
    // Ten frames over 4 units are 0.4 a frame, so two frames pass between points and five are
    // added. This relies on the last point lying at x = -1, where the second glide starts.
    EXPECT_EQ(Stroke(1)->positionCount(), second + 5) << "every 0.8 units from -1 to 3";
    EXPECT_EQ(LiveStrokes(), 2);
    EXPECT_EQ(Seen({-2.5f, 2}), WHITE);
    // This spot was reached after finger 1 had gone up, so its ink proves that the remaining
    // finger went on drawing.
    EXPECT_EQ(Seen({1, -1}), WHITE);
}

TEST_F(DrawingFixture, AColourChangeWithAFingerDownKeepsItsStrokeAndTheNextStrokeLiesInFront) {
    Down(1, {-4, 1});
    Frame();
    Glide(1, {-4, 1}, {-1, 1}, 10);
    // A third finger taps the pen, so finger 1 is never lifted and its stroke is still open when
    // the colour changes.
    TapWith(5, "Pen_1");  // red, while finger 1 rests on the board
    EXPECT_EQ(drawing().currentColor(), engine::Color::FromHex(0xE53935));
    Down(2, {0, -0.5f});
    Frame();
    Glide(2, {0, -0.5f}, {0, 2.5f}, 10);
    Up(2, {0, 2.5f});
    Frame();
    // Finger 1 goes on across the red stroke: its white must stay behind it.
    Glide(1, {-1, 1}, {3, 1}, 12);
    ASSERT_EQ(LiveStrokes(), 2);
    EXPECT_EQ(Stroke(0)->GetColor(), engine::Color::White());
    EXPECT_EQ(Stroke(1)->GetColor(), engine::Color::FromHex(0xE53935));
    // The camera looks from z = -10 towards larger z, so the smaller z is in front. Choosing a pen
    // shortens the drawing distance, which puts strokes begun afterwards nearer than those begun
    // before.
    EXPECT_LT(Stroke(1)->GetPosition(0).z, Stroke(0)->GetPosition(0).z) << "nearer the camera";
    EXPECT_EQ(Seen({0, 1}), RED);
    EXPECT_EQ(Seen({2, 1}), WHITE);
    Up(1, {3, 1});
    Frame();
    // The crossing is looked at again once both strokes have settled. Finger 2 was lifted first,
    // so red settled before white, and the order of settling must not bring the white to the
    // front.
    EXPECT_EQ(board().settledCount(), 2u);
    EXPECT_EQ(Seen({0, 1}), RED);
    EXPECT_EQ(Seen({0, 2}), RED);
    EXPECT_EQ(Seen({-2, 1}), WHITE);
}

TEST_F(DrawingFixture, ClearingWithAFingerDownRemovesItsStrokeAndItsNextFrameStartsANewOneWhereItIs) {
    Down(3, {3, -2});
    Frame();
    // This dot is lifted and settled before the clear while finger 1's stroke is still open, so
    // the sponge has to remove strokes in both states.
    Up(3, {3, -2});
    Frame();
    Down(1, {-4, 1});
    Frame();
    Glide(1, {-4, 1}, {-1, 1}, 10);
    EXPECT_EQ(Seen({-2.5f, 1}), WHITE);
    TapWith(5, "DrawingClearButton");
    Frame();
    // One stroke is left although two were drawn before the clear: it is the new one that finger
    // 1, still down, began in the frame after it.
    ASSERT_EQ(LiveStrokes(), 1);
    ASSERT_EQ(drawing().links().size(), 1u);
    engine::LineRenderer* again = Stroke(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(drawing().links().front().line.Get(), again);
    ASSERT_EQ(again->positionCount(), 1);
    // The new stroke begins where the finger rests, at x = -1, and not at x = -4 where the finger
    // first came down.
    EXPECT_NEAR(again->GetPosition(0).x, -1, 1e-3f);
    EXPECT_NE(Seen({-2.5f, 1}), WHITE) << "the old stroke's ink is gone";
    EXPECT_NE(Seen({3, -2}), WHITE) << "and the dot's";
    Glide(1, {-1, 1}, {1, 1}, 6);
    Up(1, {1, 1});
    Frame();
    // Ink at x = 0 comes from the new stroke, which runs from -1 to 1. The old stretch around x =
    // -2.5 must stay empty, so no cleared point may return with later drawing.
    EXPECT_EQ(Seen({0, 1}), WHITE);
    EXPECT_NE(Seen({-2.5f, 1}), WHITE);
    EXPECT_TRUE(log.Contains("Requested to play DrawingBoardCleared"));
}

TEST_F(DrawingFixture, MoreFingersThanTheDriverUsesAndFingersUpInTheirFirstFrameLoseNoStroke) {
    // Twelve fingers drawing together, then lifted together.
    for (int f = 1; f <= 12; ++f) Down(f, {-6.0f + static_cast<float>(f), -2});
    Frame();
    for (int i = 1; i <= 6; ++i) {
        // Each move is 0.6 up, more than half a unit, so every frame records a point: 6 moves and
        // the first touch give the 7 points expected of each of the twelve strokes.
        for (int f = 1; f <= 12; ++f) Move(f, {-6.0f + static_cast<float>(f), -2 + 0.6f * static_cast<float>(i)});
        Frame();
    }
    EXPECT_EQ(drawing().links().size(), 12u);
    for (int f = 1; f <= 12; ++f) Up(f, {-6.0f + static_cast<float>(f), 1.6f});
    // Two more come down and go up before the next frame.
    Down(13, {-3, 3.5f});
    // Down and up arrive with no frame between them. The touch must still leave a stroke of one
    // point, so a finger that has already gone cannot simply be skipped.
    Up(13, {-3, 3.5f});
    Down(14, {3, 3.5f});
    Up(14, {3, 3.5f});
    Frame(3);
    EXPECT_TRUE(drawing().links().empty());
    ASSERT_EQ(LiveStrokes(), 14);
    EXPECT_EQ(board().settledCount(), 14u);
    for (int n = 0; n < 12; ++n) EXPECT_EQ(Stroke(n)->positionCount(), 7) << n;
    EXPECT_EQ(Stroke(12)->positionCount(), 1);
    EXPECT_EQ(Stroke(13)->positionCount(), 1);
    EXPECT_EQ(Seen({-3, 3.5f}), WHITE);
    // Finger 12 draws the column at x = -6 + 12 = 6, from y = -2 to 1.6, so this spot shows that
    // the last of the twelve left ink too.
    EXPECT_EQ(Seen({6, 0}), WHITE);
}

TEST_F(DrawingFixture, APenColourThatIsNotAColourLeavesTheColourWithOneWarningNamingIt) {
    // Red is chosen first because the board opens with white: a fall back to the opening colour
    // would then show as a change.
    TapWith(1, "Pen_1");
    const engine::Color red = drawing().currentColor();
    for (const char* text : {"pink please", "#12345", "", "#GGGGGGFF", "E53935"}) {
        SCOPED_TRACE(text);
        float before = drawing().distance;
        size_t warnings = log.Lines().size();
        drawing().SetColor(text);
        EXPECT_EQ(drawing().currentColor(), red);
        // The distance shrinks by 0.01 even when the text is refused, so a bad colour still moves
        // later strokes forward. It is read afresh for each text because the steps add up.
        EXPECT_NEAR(drawing().distance, before - 0.01f, 1e-5f);
        ASSERT_EQ(log.Lines().size(), warnings + 1);
        EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines().back().text.find(std::string("[Drawing::SetColor] Not a colour: '") + text + "'"), std::string::npos)
            << log.Lines().back().text;
    }
}

TEST_F(DrawingFixture, OnBackGoesStraightToTheHouseOnceWithoutClickOrCurtain) {
    userState().AddProgressMarker("tuth0f");
    // Remembers where the log stood, so that the search at the end covers just the lines written
    // from the first OnBack onwards.
    size_t lines = log.Lines().size();
    drawing().OnBack();
    drawing().OnBack();
    EXPECT_TRUE(drawing().leaving());
    // The swap takes frames to complete, so the scenes are checked after the load time and two
    // frames more.
    Frame(engine::SceneManager::LOAD_FRAMES + 2);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::GAME_DRAWING));
    EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    // IsLoaded would be true for two houses as well as for one, so the copies are counted to show
    // that the second OnBack loaded nothing.
    int houses = 0;
    for (auto* s : runtime->scenes().LoadedScenes()) houses += s->name() == SceneNames::HOUSE;
    EXPECT_EQ(houses, 1);
    for (size_t i = lines; i < log.Lines().size(); ++i) {
        EXPECT_EQ(log.Lines()[i].text.find("UIButtonClickedStandard"), std::string::npos) << log.Lines()[i].text;
        EXPECT_EQ(log.Lines()[i].text.find("[UITransitionMediator"), std::string::npos) << log.Lines()[i].text;
    }
}

using DrawingFromTheHouse = MiniGameFixture;

TEST_F(DrawingFromTheHouse, TheNurseryEaselOpensTheBoardBehindTheCurtainAndItsBackControlReturns) {
    EnterHouse();
    ASSERT_FALSE(HasFatalFailure());
    TapCollider("RoomTouch_nursery");
    Seconds(1.3);
    ASSERT_EQ(CurrentRoom(), "nursery");
    TapCollider("MiniGameEntrance_Drawing");
    ASSERT_TRUE(WaitForScene(SceneNames::GAME_DRAWING));
    Seconds(1.2);
    EXPECT_LT(Curtain(), 0.01f);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    EXPECT_TRUE(log.Contains("Requested to play MiniGameEntranceEasel"));
    // The board draws, and the frame's back control takes the child home through the curtain.
    engine::Camera* cam = engine::Camera::Main();
    // This fixture injects touches in screen coordinates, so the board point goes through the main
    // camera first.
    engine::Vec2 p = cam->WorldToScreenPoint({1, 1, 0});
    input->InjectTouchDown(1, p);
    runtime->StepFrames(1);
    input->InjectTouchUp(1, p);
    runtime->StepFrames(1);
    engine::Object* container = runtime->scenes().GetScene(SceneNames::GAME_DRAWING)->Find("Drawing/DrawingContainer");
    // The container holds one child per stroke, so a single child means that the tap drew once.
    EXPECT_EQ(container->Children().size(), 1u);
    Tap("MiniGameBackButton");
    ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
    Seconds(1.5);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::GAME_DRAWING));
    // The back control plays the click, unlike a direct call of OnBack, which the test above
    // expects to stay silent.
    EXPECT_TRUE(log.Contains("Requested to play UIButtonClickedStandard"));
}

}  // namespace
