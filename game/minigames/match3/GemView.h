#pragma once
// GemView: the endless match-three board. A swipe on a gem swaps it with its neighbour; lines of
// three or more of one colour shrink away, the gems above slide down, the removed gems drop in
// anew from above the top row, and new lines clear in a cascade. A swap that lines up nothing
// goes back. When a cascade leaves no swap that could make a line, the board shuffles until one
// can.
//
// Cells are indexed col + row * cols, row 0 at the bottom. Positions are local units under
// `board`, which sits at the world origin unturned and unscaled.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/minigames/match3/Gem.h"

namespace engine {
class Object;
}

class GemView : public engine::Component {
public:
    // Seconds of the swap, of the pause before a swap that matched nothing goes back, of the
    // shrinking of a line and of the slide of the refill.
    static constexpr float SWAP_TIME = 0.1f;
    static constexpr float PAUSE_TIME = 0.2f;
    static constexpr float SHRINK_TIME = 0.3f;
    static constexpr float SLIDE_TIME = 0.5f;
    // The shuffle of a board without moves: the gems gather for GATHER_TIME, then fall from
    // SHUFFLE_DROP_HEIGHT units above into their new cells over SLIDE_TIME.
    static constexpr float GATHER_TIME = 0.35f;
    static constexpr float GATHER_SCALE = 0.6f;
    static constexpr float SHUFFLE_DROP_HEIGHT = 3.0f;
    // Permutations tried before a shuffle gives up and draws new colours.
    static constexpr int MAX_SHUFFLE_TRIES = 200;
    // Fewest gems of one colour in a row or column that make a line.
    static constexpr int MIN_LINE = 3;

    int cols = 6;
    int rows = 6;
    float spacing = 0.25f;
    float gemSize = 1;
    // Parent of the gems; carries the CardinalDrag.
    engine::Ref<engine::Object> board;
    // Cloned once per cell; carries Gem and a 2D collider.
    engine::Prefab gemTemplate;
    // The grid, index col + row * cols; a slot is null while its gem is being removed.
    std::vector<Gem*> gems;
    // True while a swap and its cascade (or a shuffle) run; swipes are ignored then.
    bool isPerformingSwap = false;

    engine::Vec3 GetGemPosition(int x, int y) const;
    int GetIndex(int x, int y) const { return x + y * cols; }

    // The gems of every line, without repeats, in the order first found: rows left to right,
    // then columns bottom to top.
    std::vector<Gem*> FindMatches() const;
    // True when some swap of two neighbours would make a line.
    bool HasPossibleMove() const;

    // The same on a grid of colours (None never matches): indices of the gems of every line into
    // `found` (cleared first), and whether a swap could make a line.
    static void FindMatches(const Gem::Color* grid, int cols, int rows, std::vector<int>& found);
    static bool HasPossibleMove(const Gem::Color* grid, int cols, int rows);

    // The board as rows of colour letters, the top row first ("RYWB..").
    std::vector<std::string> BoardRows() const;
    // Sets the colours from rows of letters, the top row first (development: tests and scripts);
    // false (and a warning) when the rows do not fit the board.
    bool SetBoard(const std::vector<std::string>& topRowFirst);
    // Clearing rounds of the current or last swap (0 when it matched nothing).
    int cascadeCount() const { return _cascadeCount; }
    // Swaps that were kept, and shuffles run, since the board started.
    int swapsKept() const { return _swapsKept; }
    int shuffles() const { return _shuffles; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "GemView"; }
    std::string DebugText() const override;

    // Shuffles an idle board that holds no line and no swap that could make one (the board does
    // so itself when it starts and after every cascade).
    void MendIfDead();
    // Accepts a swipe of `touched` (a gem) in a unit `direction`.
    void OnGemDrag(engine::Object* touched, engine::Vec3 direction);

private:
    void SetUp();
    void Place(Gem* gem, int col, int row);
    void SwapInGrid(Gem* a, Gem* b);
    std::vector<Gem::Color> Colours() const;
    engine::Routine PerformGemSwap(Gem* gem, Gem* neighbour);
    // Refills every column from `removed` (the gems taken off, in the order found).
    void Refill(std::vector<Gem*> removed);
    // Shuffles until a move exists; the caller holds isPerformingSwap.
    engine::Routine MendDeadBoard();
    engine::Routine MendAtStart();
    engine::Routine RunMend();

    engine::Connection _onDrag;
    int _cascadeCount = 0;
    int _swapsKept = 0;
    int _shuffles = 0;
    bool _setUp = false;
};
