// The sorting game is entered from the pharmacy's tray of pills and the match-three from the lab's
// petri dish, zoomed into the room, behind the curtain; the back control returns to the house.
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "game/minigames/match3/GemView.h"
#include "game/minigames/sorting/SortTheThings.h"

namespace {

// Both entrances are driven through one running game, so each pass must end back on the home
// screen, where EnterHouse starts the next. A pass zooms into the room, taps the entrance, checks
// the game behind the opened curtain, then leaves by way of the house.
TEST_F(MiniGameFixture, ThePharmacysTrayAndTheLabsDishLeadIntoTheirGamesAndBack) {
    struct Case { const char* room; const char* entrance; const char* scene; const char* sound; };
    const Case cases[] = {
        {"pharmacy", "MiniGameEntrance_SortTheThings", SceneNames::GAME_SORT_THE_THINGS, "GamesSortEntrance"},
        {"lab", "MiniGameEntrance_Memory", SceneNames::GAME_MEMORY, "GamesMatch3Entrance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        TapCollider(std::string("RoomTouch_") + c.room);
        Seconds(1.3);
        ASSERT_EQ(CurrentRoom(), c.room);
        // Dropping the earlier messages makes the count of 1 below belong to this tap alone.
        log.Clear();
        TapCollider(c.entrance);
        EXPECT_EQ(log.Count(std::string("[AudioServiceComponent] Requested to play ") + c.sound), 1);
        ASSERT_TRUE(WaitForScene(c.scene));
        Seconds(1.2);
        EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        EXPECT_EQ(Curtain(), 0.0f) << "the game uncovers itself";
        engine::Object* root = runtime->scenes().GetScene(c.scene)->Find(c.scene);
        ASSERT_NE(root, nullptr);
        // The table doesn't say which component a scene holds, so a root without the sorting game
        // must carry the match-three's view.
        if (auto* sorting = root->GetComponent<SortTheThings>()) EXPECT_TRUE(sorting->isRunning());
        else ASSERT_NE(root->GetComponent<GemView>(), nullptr);
        Tap("MiniGameBackButton");
        ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        EXPECT_FALSE(runtime->scenes().IsLoaded(c.scene));
        Seconds(1.2);
        Tap("HomeButton");
        // Leaving takes a varying number of frames; the limit of 200 turns a stuck transition into
        // a failed assertion instead of an endless loop.
        for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        ASSERT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        Seconds(1.2);
    }
}

}  // namespace
