// The way into the jigsaw: the puzzle on the kitchen table, through the frame's curtain, and back.
#include "../MiniGameFixture.h"
#include "game/minigames/puzzle/Puzzle.h"

// Walks by taps from the house to the kitchen, into the jigsaw and back, checking after each
// change that the scene left behind is gone.
TEST_F(MiniGameFixture, ThePuzzleOnTheKitchenTableOpensTheJigsawAndTheFrameLeadsBack) {
    EnterHouse();
    // A failed ASSERT inside a helper returns from that helper alone, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    TapCollider("RoomTouch_kitchen");
    Seconds(1.3);
    ASSERT_EQ(CurrentRoom(), "kitchen");
    TapCollider("MiniGameEntrance_Puzzle");
    ASSERT_TRUE(WaitForScene(SceneNames::GAME_PUZZLE));
    // Gives the curtain time to open and the house time to unload.
    Seconds(1.2);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
    EXPECT_LT(Curtain(), 0.05f);
    Puzzle* puzzle = engine::Object::Find("Puzzle")->GetComponent<Puzzle>();
    ASSERT_TRUE(puzzle->controller());
    EXPECT_TRUE(puzzle->controller()->started());
    EXPECT_TRUE(engine::Object::Find("Piece0"));
    EXPECT_TRUE(engine::Object::Find("MiniGameBackButton"));

    Tap("MiniGameBackButton");
    ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
    Seconds(1.2);
    EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::GAME_PUZZLE));
    EXPECT_FALSE(engine::Object::Find("Piece0"));
    EXPECT_FALSE(engine::Object::Find("ActualPuzzleImage"));
}
