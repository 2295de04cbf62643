// The match-three on boards set by the test, swiped with one finger as a child swipes: the
// threshold, one swap per touch, the board's edges, the swap that goes back, the lines of the
// starting board, the cascade, and the shuffle of a board without moves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MiniGameSceneFixture.h"
#include "game/minigames/match3/CardinalDrag.h"
#include "game/minigames/match3/Gem.h"
#include "game/minigames/match3/GemView.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Rows = std::vector<std::string>;

// Rows from the top. No line and no swap that makes one.
const Rows DEAD = {"RYWBRY", "WBRYWB", "RYWBRY", "WBRYWB", "RYWBRY", "WBRYWB"};
// DEAD with two moves; swapping Gem_2_0 (Y) right with Gem_3_0 (R) lines up three reds.
const Rows ONE_MOVE = {"RYWBRY", "WBRYWB", "RYWBRY", "WBRYWB", "RYWBRY", "RRYRWB"};
// DEAD with three reds in the top row.
const Rows LINE_ON_TOP = {"RRRBRY", "WBRYWB", "RYWBRY", "WBRYWB", "RYWBRY", "WBRYWB"};

struct Match3Test : MiniGameSceneFixture {
    GemView* view = nullptr;

    void SetUp() override {
        LoadGame(SceneNames::GAME_MEMORY);
        view = engine::Object::Find("Memory")->GetComponent<GemView>();
        ASSERT_NE(view, nullptr);
        Seconds(1.5);  // a shuffle of a dead starting board has ended
        ASSERT_FALSE(view->isPerformingSwap);
    }
    void Set(const Rows& rows) { ASSERT_TRUE(view->SetBoard(rows)); }
    Gem* At(int col, int row) const { return view->gems[view->GetIndex(col, row)]; }
    engine::Vec2 Cell(int col, int row) const { return view->GetGemPosition(col, row).xy(); }
    // A finger down on the gem of a cell, moved by `delta` board units in `steps` moves, lifted.
    void Swipe(int col, int row, engine::Vec2 delta, int steps = 6) {
        const engine::Vec2 from = Cell(col, row);
        Down(from);
        MoveAlong(from, from + delta, steps);
        Up(from + delta);
    }
    int Swaps() const { return Count("Requested to play Match3SwapGems"); }
    void WaitIdle() {
        for (int i = 0; i < 60 * 20 && view->isPerformingSwap; ++i) Frames(1);
        ASSERT_FALSE(view->isPerformingSwap);
    }
};

TEST_F(Match3Test, SetsUpASixBySixBoardOfColouredGemsNamedAfterTheirCells) {
    ASSERT_EQ(view->gems.size(), 36u);
    engine::Object* board = engine::Object::Find("GemBoard");
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            Gem* gem = At(col, row);
            ASSERT_NE(gem, nullptr);
            EXPECT_EQ(gem->col, col);
            EXPECT_EQ(gem->row, row);
            EXPECT_NE(gem->color, Gem::Color::None);
            EXPECT_EQ(gem->object()->name, "Gem (" + EnumName(gem->color) + ")");
            EXPECT_EQ(gem->object()->parent(), board);
            EXPECT_EQ(engine::Object::Find("Gem_" + std::to_string(col) + "_" + std::to_string(row)), gem->spriteRenderer->object());
        }
    // The first cell's position as the board defines it: gemSize + x (gemSize + spacing) - W / 2.
    const float w = 6 * view->gemSize + 5 * view->spacing;
    EXPECT_FLOAT_EQ(Cell(0, 0).x, view->gemSize - w / 2);
    EXPECT_FLOAT_EQ(Cell(5, 0).x - Cell(4, 0).x, view->gemSize + view->spacing);
}

TEST_F(Match3Test, NewGemsAreNeverNoneAndRenameThemselves) {
    std::set<Gem::Color> seen;
    for (int i = 0; i < 400; ++i) seen.insert(Gem::GetRandomType());
    EXPECT_EQ(seen, (std::set<Gem::Color>{Gem::Color::Red, Gem::Color::Yellow, Gem::Color::White, Gem::Color::Blue}));
    Gem* gem = At(0, 0);
    gem->SetType(Gem::Color::Blue);
    EXPECT_EQ(gem->object()->name, "Gem (Blue)");
    EXPECT_EQ(gem->spriteRenderer->sprite.path, gem->blueSprite.path);
    gem->SetType(Gem::Color::None);
    EXPECT_EQ(gem->spriteRenderer->sprite.path, gem->redSprite.path) << "any other colour shows the red picture";
}

TEST_F(Match3Test, AShortSwipeDoesNothingAndALongOneSwapsOnceHoweverFarTheFingerGoes) {
    Set(ONE_MOVE);
    Swipe(2, 0, {0.2f, 0});
    Frames(2);
    EXPECT_FALSE(view->isPerformingSwap);
    EXPECT_EQ(Swaps(), 0);
    EXPECT_EQ(view->BoardRows(), ONE_MOVE);

    // Right by three cells in one touch: one swap, that of the neighbour.
    Swipe(2, 0, {3.3f, 0}, 20);
    WaitIdle();
    EXPECT_EQ(Swaps(), 1);
    EXPECT_EQ(view->swapsKept(), 1);
    EXPECT_GE(view->cascadeCount(), 1);
    EXPECT_TRUE(view->FindMatches().empty());
}

TEST_F(Match3Test, ADiagonalGoesToTheNearerAxisAndAnExactOneToTheEarlierDirection) {
    struct Case { engine::Vec2 delta; engine::Vec3 direction; };
    const Case cases[] = {
        {{1, 1}, {0, 1, 0}},   {{1, -1}, {1, 0, 0}}, {{-1, -1}, {0, -1, 0}}, {{-1, 1}, {0, 1, 0}},
        {{0.9f, 1}, {0, 1, 0}}, {{1, 0.9f}, {1, 0, 0}}, {{-1, -0.9f}, {-1, 0, 0}}, {{0.2f, -1}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vec3 d = CardinalDrag::NearestDirection(c.delta);
        EXPECT_EQ(d.x, c.direction.x) << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(d.y, c.direction.y) << c.delta.x << ", " << c.delta.y;
    }
    // An exact up-right swipe on the board goes up.
    Set(DEAD);
    Gem* gem = At(1, 1);
    Swipe(1, 1, {0.6f, 0.6f});
    Frames(8);
    EXPECT_EQ(gem->col, 1);
    EXPECT_EQ(gem->row, 2) << "swapped with the gem above";
    WaitIdle();
}

TEST_F(Match3Test, AnEdgeGemSwipedOffTheBoardDoesNothing) {
    Set(DEAD);
    struct Case { int col, row; engine::Vec2 delta; };
    const Case cases[] = {{5, 2, {0.8f, 0}}, {0, 2, {-0.8f, 0}}, {3, 5, {0, 0.8f}}, {3, 0, {0, -0.8f}}};
    for (const Case& c : cases) {
        Swipe(c.col, c.row, c.delta);
        Frames(2);
        EXPECT_FALSE(view->isPerformingSwap) << c.col << ", " << c.row;
    }
    EXPECT_EQ(Swaps(), 0);
    EXPECT_EQ(view->BoardRows(), DEAD);
}

TEST_F(Match3Test, ASwapThatMatchesNothingPlaysTheSoundPausesAndGoesBack) {
    Set(DEAD);
    Gem* gem = At(0, 0);
    Gem* neighbour = At(1, 0);
    const engine::Vec2 from = Cell(0, 0);
    Down(from);
    MoveAlong(from, from + engine::Vec2{0.6f, 0}, 3);  // the swipe is raised in the last of these frames
    EXPECT_TRUE(view->isPerformingSwap);
    EXPECT_EQ(Swaps(), 1);
    Up(from + engine::Vec2{0.6f, 0});
    Seconds(0.15);
    EXPECT_EQ(gem->col, 1) << "swapped after the swap time";
    EXPECT_EQ(neighbour->col, 0);
    Seconds(0.3);
    EXPECT_EQ(gem->col, 0) << "back after the pause and the way back";
    EXPECT_EQ(neighbour->col, 1);
    EXPECT_FALSE(view->isPerformingSwap);
    EXPECT_EQ(view->BoardRows(), DEAD);
    EXPECT_EQ(gem->transform().localPosition().x, Cell(0, 0).x);
    EXPECT_EQ(view->swapsKept(), 0);
}

TEST_F(Match3Test, LinesOfTheStartingBoardClearWithTheFirstSwapWhichThenStays) {
    Set(LINE_ON_TOP);
    Swipe(0, 0, {0.6f, 0});  // W with B in the bottom row: no line of its own
    WaitIdle();
    EXPECT_EQ(view->swapsKept(), 1);
    EXPECT_EQ(view->BoardRows()[5].substr(0, 2), "BW") << "the swap stayed";
    EXPECT_TRUE(view->FindMatches().empty());
}

TEST_F(Match3Test, ACascadeClearsUntilNoLineRemainsAndIgnoresSwipesMeanwhile) {
    Set(ONE_MOVE);
    Swipe(2, 0, {0.6f, 0});
    Seconds(0.2);
    ASSERT_TRUE(view->isPerformingSwap);
    const Rows during = view->BoardRows();
    Swipe(4, 3, {0, 0.6f});
    EXPECT_EQ(Swaps(), 1) << "the swipe during the cascade is ignored";
    WaitIdle();
    EXPECT_TRUE(view->FindMatches().empty());
    EXPECT_GE(view->cascadeCount(), 1);
    for (Gem* gem : view->gems) {
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->transform().localScale().x, 1.0f);
        EXPECT_EQ(gem->transform().localPosition().x, Cell(gem->col, gem->row).x);
        EXPECT_EQ(gem->transform().localPosition().y, Cell(gem->col, gem->row).y);
    }
    EXPECT_EQ(Count("Requested to play GamesMatch3Pop"), view->cascadeCount());
}

TEST_F(Match3Test, ADeadBoardShufflesIntoOneWithAMove) {
    Set(DEAD);
    ASSERT_FALSE(view->HasPossibleMove());
    std::multiset<char> before;
    for (const std::string& row : DEAD) before.insert(row.begin(), row.end());
    view->MendIfDead();
    EXPECT_TRUE(view->isPerformingSwap);
    Swipe(2, 2, {0.6f, 0});
    EXPECT_EQ(Swaps(), 0) << "no swipe while it shuffles";
    WaitIdle();
    EXPECT_GE(view->shuffles(), 1);
    EXPECT_EQ(Count("[GemView::MendDeadBoard] No swap makes a line: shuffling the board"), view->shuffles());
    EXPECT_TRUE(view->HasPossibleMove());
    EXPECT_TRUE(view->FindMatches().empty());
    std::multiset<char> after;
    for (const std::string& row : view->BoardRows()) after.insert(row.begin(), row.end());
    EXPECT_EQ(after, before) << "the same gems in new places";
    for (Gem* gem : view->gems) EXPECT_EQ(gem->transform().localPosition().y, Cell(gem->col, gem->row).y);
}

TEST_F(Match3Test, FindMatchesTakesRowsThenColumnsAndCrossingLinesTogether) {
    // An L of reds in the bottom left: the row first (left to right), then the column above it.
    const Rows board = {"YBWBYW", "WBRYWB", "RYWBRY", "RBYYWB", "RYWBRY", "RRRYWB"};
    Set(board);
    std::vector<std::pair<int, int>> cells;
    for (Gem* gem : view->FindMatches()) cells.emplace_back(gem->col, gem->row);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 3}};
    EXPECT_EQ(cells, expected);
}

}  // namespace
