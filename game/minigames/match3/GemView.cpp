/*
 * Runs a match-three board: it fills the grid, turns swipes into swaps, clears lines, refills
 * columns and shuffles when no swap can make a line. Cells lie row by row from the bottom, at x +
 * y * cols, and a placed gem's col and row must agree with its slot. isPerformingSwap is the lock
 * held while a routine changes the board; swipes, SetBoard and MendIfDead stand back meanwhile.
 * The searches work on plain colour grids, so moves and shuffles can be tried without touching
 * gems.
 */
#include "game/minigames/match3/GemView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/minigames/match3/CardinalDrag.h"
#include "mvc/Context.h"

namespace {

void PlayEffect(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(id);
}

// True when the gem of colour `c` at (x, y) of `grid` stands in a line of MIN_LINE or more.
bool InLine(const Gem::Color* grid, int cols, int rows, int x, int y) {
    const Gem::Color c = grid[x + y * cols];
    if (c == Gem::Color::None) return false;
    // The cell counts itself, then equal neighbours on both sides: two on the left and one on the
    // right make a run of 4. The count starts again for the column.
    int run = 1;
    for (int i = x - 1; i >= 0 && grid[i + y * cols] == c; --i) ++run;
    for (int i = x + 1; i < cols && grid[i + y * cols] == c; ++i) ++run;
    if (run >= GemView::MIN_LINE) return true;
    run = 1;
    for (int j = y - 1; j >= 0 && grid[x + j * cols] == c; --j) ++run;
    for (int j = y + 1; j < rows && grid[x + j * cols] == c; ++j) ++run;
    return run >= GemView::MIN_LINE;
}

// Adds the run of `length` cells ending before `end` (stepping `step`) to `found`, once each.
void AddRun(int end, int length, int step, std::vector<int>& found, std::vector<char>& seen) {
    // `end` is the first cell after the run. End 7, length 3 and step 1 give cells 4, 5, 6; in a
    // grid six wide, end 20 with step 6 gives 2, 8, 14.
    for (int k = length; k >= 1; --k) {
        const int index = end - k * step;
        if (!seen[index]) {
            seen[index] = 1;
            found.push_back(index);
        }
    }
}

}  // namespace

engine::Vec3 GemView::GetGemPosition(int x, int y) const {
    const float w = static_cast<float>(cols) * gemSize + static_cast<float>(cols - 1) * spacing;
    const float h = static_cast<float>(rows) * gemSize + static_cast<float>(rows - 1) * spacing;
    // The first cell lies one gemSize in from the edge at -w / 2. With gemSize 1, no spacing and
    // four columns, w is 4 and x runs from -1 to 2.
    return {gemSize + static_cast<float>(x) * (gemSize + spacing) - w / 2, gemSize + static_cast<float>(y) * (gemSize + spacing) - h / 2, 0};
}

void GemView::FindMatches(const Gem::Color* grid, int cols, int rows, std::vector<int>& found) {
    found.clear();
    thread_local std::vector<char> seen;
    seen.assign(static_cast<size_t>(cols * rows), 0);
    for (int y = 0; y < rows; ++y) {
        int run = 0;
        Gem::Color last = Gem::Color::None;
        // The loop goes one step past the row, where the colour reads as None, so a run that
        // touches the edge is closed too. In a row of three equal gems, x = 3 reports the run with
        // end 3. Empty cells never extend a run.
        for (int x = 0; x <= cols; ++x) {
            const Gem::Color c = x < cols ? grid[x + y * cols] : Gem::Color::None;
            if (x < cols && c == last && c != Gem::Color::None) {
                ++run;
                continue;
            }
            if (run >= MIN_LINE) AddRun(x + y * cols, run, 1, found, seen);
            last = c;
            run = 1;
        }
    }
    for (int x = 0; x < cols; ++x) {
        int run = 0;
        Gem::Color last = Gem::Color::None;
        for (int y = 0; y <= rows; ++y) {
            const Gem::Color c = y < rows ? grid[x + y * cols] : Gem::Color::None;
            if (y < rows && c == last && c != Gem::Color::None) {
                ++run;
                continue;
            }
            // Columns work the same way with a step of cols. Sharing `seen` with the row pass
            // keeps a gem where two lines cross from being listed twice.
            if (run >= MIN_LINE) AddRun(x + y * cols, run, cols, found, seen);
            last = c;
            run = 1;
        }
    }
}

bool GemView::HasPossibleMove(const Gem::Color* grid, int cols, int rows) {
    thread_local std::vector<Gem::Color> g;
    g.assign(grid, grid + cols * rows);
    auto tries = [&](int a, int b, int ax, int ay, int bx, int by) {
        // Swapping equal colours leaves the grid as it was, so it cannot make a line.
        if (g[a] == g[b]) return false;
        std::swap(g[a], g[b]);
        // A swap can complete a line only through one of its two cells, so checking those is
        // enough. The swap is then undone, which keeps the copy valid for the next try.
        const bool line = InLine(g.data(), cols, rows, ax, ay) || InLine(g.data(), cols, rows, bx, by);
        std::swap(g[a], g[b]);
        return line;
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const int i = x + y * cols;
            // Trying the right and upper neighbours covers each adjacent pair once; the left and
            // lower pairs were tried from the other cell.
            if (x + 1 < cols && tries(i, i + 1, x, y, x + 1, y)) return true;
            if (y + 1 < rows && tries(i, i + cols, x, y, x, y + 1)) return true;
        }
    return false;
}

std::vector<Gem::Color> GemView::Colours() const {
    std::vector<Gem::Color> grid(gems.size(), Gem::Color::None);
    for (size_t i = 0; i < gems.size(); ++i)
        if (gems[i]) grid[i] = gems[i]->color;
    return grid;
}

std::vector<Gem*> GemView::FindMatches() const {
    // The search reads cols * rows cells, so the board must be set up before this is called.
    const std::vector<Gem::Color> grid = Colours();
    std::vector<int> found;
    FindMatches(grid.data(), cols, rows, found);
    std::vector<Gem*> out;
    out.reserve(found.size());
    // Empty slots read as None and None is not matched, so the pointers returned are not null.
    for (int index : found) out.push_back(gems[index]);
    return out;
}

bool GemView::HasPossibleMove() const {
    const std::vector<Gem::Color> grid = Colours();
    return HasPossibleMove(grid.data(), cols, rows);
}

std::vector<std::string> GemView::BoardRows() const {
    std::vector<std::string> out;
    for (int y = rows - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < cols; ++x) {
            // Before the board is set up the slot count does not fit, and the rows come out as
            // dots.
            const Gem* gem = gems.size() == static_cast<size_t>(cols * rows) ? gems[GetIndex(x, y)] : nullptr;
            line += gem ? Gem::Letter(gem->color) : '.';
        }
        out.push_back(std::move(line));
    }
    return out;
}

bool GemView::SetBoard(const std::vector<std::string>& topRowFirst) {
    bool fits = static_cast<int>(topRowFirst.size()) == rows && gems.size() == static_cast<size_t>(cols * rows);
    for (const std::string& line : topRowFirst) fits = fits && static_cast<int>(line.size()) == cols;
    for (size_t i = 0; fits && i < topRowFirst.size(); ++i)
        for (char letter : topRowFirst[i]) fits = fits && Gem::FromLetter(letter) != Gem::Color::None;
    // The whole text is checked before a gem changes, so a refused board stays as it was. A busy
    // board is refused because its slots may be null during a cascade.
    if (!fits || isPerformingSwap) {
        engine::Log::Warning("[GemView::SetBoard] Expected {0} rows of {1} letters R, Y, W or B on an idle board", rows, cols);
        return false;
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) gems[GetIndex(x, y)]->SetType(Gem::FromLetter(topRowFirst[rows - 1 - y][x]));
    return true;
}

void GemView::OnEnable() {
    if (!board) return;
    if (auto* drag = board->GetComponent<CardinalDrag>())
        _onDrag = drag->OnDragInDirection.Connect([this](engine::Object* touched, engine::Vec3 direction) { OnGemDrag(touched, direction); });
}

void GemView::OnDisable() { _onDrag.Disconnect(); }

void GemView::Start() {
    SetUp();
    if (_setUp) StartRoutine(MendAtStart());
}

void GemView::SetUp() {
    engine::Object* parent = board.Get();
    if (!parent || !gemTemplate || cols <= 0 || rows <= 0) {
        engine::Log::Error("[GemView::Start] No board or gem template: no gems");
        return;
    }
    gems.assign(static_cast<size_t>(cols * rows), nullptr);
    for (int i = 0; i < cols * rows; ++i) {
        engine::Object* clone = engine::Instantiate(gemTemplate, parent);
        Gem* gem = clone->GetComponent<Gem>();
        if (!gem) {
            engine::Log::Error("[GemView::Start] The gem template has no Gem");
            engine::Destroy(clone);
            // An empty list, with _setUp still false, marks the board as missing, so Start does
            // not go on to mend it.
            gems.clear();
            return;
        }
        gem->SetType(Gem::GetRandomType());
        // With six columns, i = 8 becomes column 2 of row 1.
        gem->row = i / cols;
        gem->col = i % cols;
        clone->SetActive(true);
        gems[i] = gem;
    }
    for (Gem* gem : gems) Place(gem, gem->col, gem->row);
    for (Gem* gem : gems) gem->transform().SetLocalPosition(GetGemPosition(gem->col, gem->row));
    _setUp = true;
    engine::Log::Info("[GemView::Start] A board of {0} x {1}", cols, rows);
}

// Updates the gem's cell and name but not the grid; callers write the slot in gems themselves.
void GemView::Place(Gem* gem, int col, int row) {
    gem->col = col;
    gem->row = row;
    gem->NameAfterCell();
}

void GemView::SwapInGrid(Gem* a, Gem* b) {
    // The cell of `a` is saved because Place overwrites it before `b` is sent there. Calling this
    // again with the same gems restores the grid.
    const int ac = a->col, ar = a->row;
    gems[GetIndex(b->col, b->row)] = a;
    gems[GetIndex(ac, ar)] = b;
    Place(a, b->col, b->row);
    Place(b, ac, ar);
}

void GemView::OnGemDrag(engine::Object* touched, engine::Vec3 direction) {
    if (isPerformingSwap || !touched) return;
    Gem* gem = touched->GetComponent<Gem>();
    if (!gem || gem->col < 0 || gem->row < 0) return;
    const int dx = static_cast<int>(direction.x), dy = static_cast<int>(direction.y);
    // The edges are checked before indexing: a step right from the last column would otherwise
    // land on the first cell of the next row.
    if ((dy < 0 && gem->row == 0) || (dx < 0 && gem->col == 0) || (dy > 0 && gem->row == rows - 1) || (dx > 0 && gem->col == cols - 1)) return;
    Gem* neighbour = gems[GetIndex(gem->col + dx, gem->row + dy)];
    if (!neighbour) return;
    StartRoutine(PerformGemSwap(gem, neighbour));
}

engine::Routine GemView::PerformGemSwap(Gem* gem, Gem* neighbour) {
    isPerformingSwap = true;
    _cascadeCount = 0;
    const engine::Vec3 gemCell = GetGemPosition(gem->col, gem->row);
    const engine::Vec3 neighbourCell = GetGemPosition(neighbour->col, neighbour->row);
    engine::Tweens::LocalMove(gem->object(), neighbourCell, SWAP_TIME).SetEase(engine::Ease::InQuad);
    engine::Tweens::LocalMove(neighbour->object(), gemCell, SWAP_TIME).SetEase(engine::Ease::InQuad);
    PlayEffect(AudioId::Match3SwapGems);
    co_await engine::WaitSeconds(SWAP_TIME);
    // The grid follows once the move time is over, so gems and slots change places together.
    SwapInGrid(gem, neighbour);
    int cascade = 0;
    // One pass clears the lines found and refills, then the search runs again because falling gems
    // can form new lines. A swap whose refill makes one more line ends with cascade 2 and counts
    // as one kept swap. If the very first search finds nothing, the swap is undone.
    while (true) {
        std::vector<Gem*> found = FindMatches();
        if (!found.empty()) {
            for (Gem* g : found) {
                engine::Tweens::Scale(g->object(), 0.0f, SHRINK_TIME).SetEase(engine::Ease::InBack);
                // The slot is emptied but the gem object lives on; `found` carries it to Refill,
                // which uses it again.
                gems[GetIndex(g->col, g->row)] = nullptr;
                g->NameAfterCell(false);
            }
            PlayEffect(AudioId::GamesMatch3Pop);
            // Refill sets the scale back to 1, so the shrink tweens must have had their time
            // first.
            co_await engine::WaitSeconds(SHRINK_TIME);
            Refill(found);
            co_await engine::WaitSeconds(SLIDE_TIME);
            _cascadeCount = ++cascade;
            continue;
        }
        if (cascade > 0) {
            ++_swapsKept;
            // The lock stays on through the shuffle, so no swipe can start on a board that is
            // being mended.
            if (!HasPossibleMove()) co_await MendDeadBoard();
            isPerformingSwap = false;
            co_return;
        }
        co_await engine::WaitSeconds(PAUSE_TIME);
        // After SwapInGrid each gem holds the other's old cell, so the neighbour's col and row are
        // where `gem` came from.
        engine::Tweens::LocalMove(gem->object(), GetGemPosition(neighbour->col, neighbour->row), SWAP_TIME).SetEase(engine::Ease::OutQuad);
        engine::Tweens::LocalMove(neighbour->object(), GetGemPosition(gem->col, gem->row), SWAP_TIME).SetEase(engine::Ease::OutQuad);
        co_await engine::WaitSeconds(SWAP_TIME);
        SwapInGrid(gem, neighbour);
        isPerformingSwap = false;
        co_return;
    }
}

void GemView::Refill(std::vector<Gem*> removed) {
    size_t next = 0;
    for (int x = 0; x < cols; ++x) {
        // k is the lowest free row. In a column of five with rows 1 and 2 cleared, the gem of row
        // 0 stays, 3 drops to 1, 4 drops to 2, and k ends at 3.
        int k = 0;
        for (int y = 0; y < rows; ++y) {
            Gem* g = gems[GetIndex(x, y)];
            if (!g) continue;
            // The old slot is emptied before the new one is written. For a gem that does not move
            // both are the same slot, and the reverse order would lose it.
            gems[GetIndex(x, y)] = nullptr;
            gems[GetIndex(x, k)] = g;
            Place(g, x, k);
            engine::Tweens::LocalMove(g->object(), GetGemPosition(x, k), SLIDE_TIME);
            ++k;
        }
        std::vector<Gem*> dropped;
        // `next` runs on across the columns. There are as many removed gems as holes, so the grid
        // is full again after the last column.
        for (int y = k; y < rows && next < removed.size(); ++y) {
            Gem* g = removed[next++];
            g->SetType(Gem::GetRandomType());
            // Reused gems start one row above the top and slide down to their cells.
            g->transform().SetLocalPosition(GetGemPosition(x, rows));
            g->transform().SetLocalScale({1, 1, 1});
            Place(g, x, y);
            gems[GetIndex(x, y)] = g;
            dropped.push_back(g);
        }
        for (Gem* g : dropped) engine::Tweens::LocalMove(g->object(), GetGemPosition(g->col, g->row), SLIDE_TIME);
    }
}

engine::Routine GemView::MendAtStart() {
    co_await engine::NextFrame();
    MendIfDead();
}

void GemView::MendIfDead() {
    // A board that already holds a line is left alone, since the search after the next swap covers
    // the whole grid.
    if (!_setUp || isPerformingSwap || !FindMatches().empty() || HasPossibleMove()) return;
    // The lock is taken before the routine starts and released by RunMend.
    isPerformingSwap = true;
    StartRoutine(RunMend());
}

engine::Routine GemView::RunMend() {
    co_await MendDeadBoard();
    isPerformingSwap = false;
}

// Leaves the lock to its callers. The grid must be full, because the gems are used without a null
// check.
engine::Routine GemView::MendDeadBoard() {
    while (!HasPossibleMove()) {
        ++_shuffles;
        engine::Log::Info("[GemView::MendDeadBoard] No swap makes a line: shuffling the board");
        PlayEffect(AudioId::GamesMatch3Shuffle);
        for (Gem* g : gems) {
            engine::Vec3 cell = GetGemPosition(g->col, g->row);
            // Scaling the position draws the gems towards the board's origin: a cell at (2, -1)
            // gathers at (1.7, -0.85).
            engine::Tweens::LocalMove(g->object(), {cell.x * 0.85f, cell.y * 0.85f, 0}, GATHER_TIME).SetEase(engine::Ease::InBack);
            engine::Tweens::Scale(g->object(), GATHER_SCALE, GATHER_TIME).SetEase(engine::Ease::InQuad);
        }
        co_await engine::WaitSeconds(GATHER_TIME);
        std::vector<Gem::Color> grid = Colours();
        std::vector<int> lines;
        engine::Random& random = engine::Random::Shared();
        bool found = false;
        for (int attempt = 0; attempt < MAX_SHUFFLE_TRIES && !found; ++attempt) {
            // Walking down from the last cell and swapping with any index from 0 to i, itself
            // included, gives a uniform order. The number of gems of each colour stays the same.
            for (int i = static_cast<int>(grid.size()) - 1; i > 0; --i) std::swap(grid[i], grid[random.Range(0, i + 1)]);
            FindMatches(grid.data(), cols, rows, lines);
            // An order is accepted when no line stands in it and some swap would make one; no
            // clearing pass follows the shuffle.
            found = lines.empty() && HasPossibleMove(grid.data(), cols, rows);
        }
        if (!found) {
            engine::Log::Warning("[GemView::MendDeadBoard] No order of these gems has a move: drawing new colours");
            // The loop condition tests the new colours as well, and another shuffle follows if
            // they have no move either.
            for (Gem::Color& c : grid) c = Gem::GetRandomType();
        }
        for (size_t i = 0; i < gems.size(); ++i) {
            Gem* g = gems[i];
            // The gems keep their slots and cells and just take on new colours, so the grid and
            // the cell names need no update.
            g->SetType(grid[i]);
            const engine::Vec3 cell = GetGemPosition(g->col, g->row);
            g->transform().SetLocalPosition({cell.x, cell.y + SHUFFLE_DROP_HEIGHT, 0});
            engine::Tweens::LocalMove(g->object(), cell, SLIDE_TIME).SetEase(engine::Ease::OutBounce);
            engine::Tweens::Scale(g->object(), 1.0f, SLIDE_TIME).SetEase(engine::Ease::OutBack);
        }
        co_await engine::WaitSeconds(SLIDE_TIME);
    }
}

std::string GemView::DebugText() const {
    std::string text = isPerformingSwap ? "swapping" : "idle";
    text += " cascade=" + std::to_string(_cascadeCount);
    for (const std::string& line : BoardRows()) text += " " + line;
    return text;
}
