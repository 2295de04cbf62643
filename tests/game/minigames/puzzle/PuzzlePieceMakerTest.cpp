// The jigsaw cutter: its input errors, the joint layout and the pixels it cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"
#include "tests/game/minigames/puzzle/PuzzleFixtures.h"

using PuzzleMaker::EJointPosition;
using PuzzleMaker::EJointType;
using PuzzleMaker::SJointInfo;
using PuzzleMaker::SPieceInfo;
using puzzletest::KnobMask;
using puzzletest::NoisePicture;

namespace {

// Cuts generated noise pictures with generated knob masks and checks the joint layout, the pixels
// and the refusals. The layout is drawn from the second that the clock returns, so a fixed clock
// makes a cut repeatable and the seconds 0 to 59 can be swept as seeds. For the pixels, a slow and
// simple second cutter takes the joint records from the maker under test and rebuilds the images
// from them, so it verifies the painting, while separate tests verify the records themselves.
PuzzlePieceMaker::SecondsClock At(int second) {
    return [second] { return second; };
}

using Grid = std::vector<std::vector<SPieceInfo>>;

// The cut as literally described: paint every knob opaque black into its side image (any mask
// pixel that is not white, by squared colour distance), then split: each pixel black in a side
// image takes the picture's colour there and leaves the cut picture transparent. Needs one mask,
// since the records do not say which mask a joint used.
struct LiteralCut {
    engine::PixelBuffer cut, left, right, top, bottom, grey;
};

// Uses the records only to learn where knobs are, then works in two passes: all knobs are painted
// first, and afterwards every pixel is split between the cut picture and the side images.
LiteralCut CutLiterally(const engine::PixelBuffer& picture, const engine::PixelBuffer& mask, const Grid& grid, int columns, int rows) {
    const int W = picture.width(), H = picture.height(), pw = W / columns, ph = H / rows;
    // The knob is a square of 30% of the piece width on all four sides, even for top and bottom
    // knobs, rounded down: a piece 103 wide gives 30.9, so 30.
    const int s = static_cast<int>(pw * 0.3f);
    // The mask shows a left-pointing knob, so the other three sides are turns of it. Turning comes
    // before resizing, as the pixels must match the maker's exactly.
    engine::PixelBuffer leftMask = mask.Resized(s, s), rightMask = mask.Rotated(180).Resized(s, s);
    engine::PixelBuffer topMask = mask.Rotated(270).Resized(s, s), bottomMask = mask.Rotated(90).Resized(s, s);
    LiteralCut out{picture, engine::PixelBuffer(W, H), engine::PixelBuffer(W, H), engine::PixelBuffer(W, H), engine::PixelBuffer(W, H),
                   engine::PixelBuffer(W, H)};
    auto draw = [](engine::PixelBuffer& side, const engine::PixelBuffer& m, int X, int Y) {
        for (int j = 0; j < m.height(); ++j)
            for (int i = 0; i < m.width(); ++i) {
                engine::Color c = engine::Color::FromColor32(m.GetPixel(i, j));
                double d = (c.r - 1.0) * (c.r - 1.0) + (c.g - 1.0) * (c.g - 1.0) + (c.b - 1.0) * (c.b - 1.0) + (c.a - 1.0) * (c.a - 1.0);
                // One channel a single level below white already gives (1/255) squared, about
                // 0.000015, far above the limit, so just pure opaque white is left out.
                if (d > 1e-10) side.SetPixel(X + i, Y + j, {0, 0, 0, 255});
            }
    };
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col)
            for (const SJointInfo& j : grid[row][col].GetJoints()) {
                // A hole paints nothing itself; it appears where the neighbour's knob takes the
                // pixels away.
                if (j.JointType() != EJointType::Male) continue;
                switch (j.JointPosition()) {
                    // With 100 x 75 pieces the knob side is 30: the right knob of the bottom-left
                    // piece starts at x = 100, just inside the neighbour, and y = 37 - 15 = 22.
                    // Left and bottom knobs start one knob side before the piece's own edge
                    // instead.
                    case EJointPosition::Right: draw(out.right, rightMask, (col + 1) * pw, row * ph + ph / 2 - s / 2); break;
                    case EJointPosition::Left: draw(out.left, leftMask, col * pw - s, row * ph + ph / 2 - s / 2); break;
                    case EJointPosition::Top: draw(out.top, topMask, col * pw + pw / 2 - s / 2, (row + 1) * ph); break;
                    case EJointPosition::Bottom: draw(out.bottom, bottomMask, col * pw + pw / 2 - s / 2, row * ph - s); break;
                }
            }
    const engine::Color32 black{0, 0, 0, 255};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Knobs of different sides may overlap. Each side image then receives the picture's
            // colour, so the cut picture is cleared after all four have been looked at.
            bool any = false;
            for (engine::PixelBuffer* side : {&out.top, &out.bottom, &out.left, &out.right})
                if (side->GetPixel(x, y) == black) {
                    side->SetPixel(x, y, picture.GetPixel(x, y));
                    any = true;
                }
            if (any) out.cut.SetPixel(x, y, {0, 0, 0, 0});
            engine::Color32 p = picture.GetPixel(x, y);
            auto v = static_cast<uint8_t>(std::lround(0.299 * p.r + 0.587 * p.g + 0.114 * p.b));
            out.grey.SetPixel(x, y, {v, v, v, p.a});
        }
    return out;
}

// Counts pixels with any alpha at all; x1 and y1 are exclusive.
int CountOpaque(const engine::PixelBuffer& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += p.GetPixel(x, y).a > 0;
    return n;
}

}  // namespace

TEST(PuzzlePieceMakerTest, BadInputIsLoggedAndLeavesNoPieces) {
    auto picture = NoisePicture(120, 90);
    auto mask = KnobMask(40);
    struct Case {
        const char* name;
        PuzzlePieceMaker::Image image;
        std::vector<PuzzlePieceMaker::Image> masks;
        int columns, rows;
        const char* line;
    } cases[] = {
        {"no picture", nullptr, {mask}, 3, 3, "Error creating puzzle piece maker , Image cannot be null"},
        {"one column", picture, {mask}, 1, 3, "Error creating puzzle piece maker , NoOfPiecesInRow or NoOfPiecesInCol cannot be less then 2"},
        {"one row", picture, {mask}, 3, 1, "Error creating puzzle piece maker , NoOfPiecesInRow or NoOfPiecesInCol cannot be less then 2"},
        {"picture smaller than the grid", NoisePicture(4, 90), {mask}, 5, 3, "is smaller than a grid of 5x3 pieces"},
        {"non-square first mask", picture, {KnobMask(40, 0.3f, 30), mask}, 3, 3, "JointMaskImage width and height should be same"},
        {"no mask", picture, {}, 3, 3, "Error creating puzzle piece maker , JointMaskImage cannot be empty"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        PuzzlePieceMaker maker(c.image, c.masks, c.columns, c.rows, At(0));
        EXPECT_FALSE(maker.HasPieces()) << c.name;
        EXPECT_TRUE(maker.CreatedPiecesData().empty()) << c.name;
        // Exactly one error means the maker stops at the first fault it finds.
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

TEST(PuzzlePieceMakerTest, EveryInnerEdgeHasOneKnobAndOneHoleAndBordersHaveNone) {
    // 300 x 240 divides evenly by all four grids, for example into 60 x 80 pieces at 5 x 3.
    for (auto [columns, rows] : {std::pair{3, 3}, {4, 3}, {5, 3}, {3, 5}}) {
        for (int second : {0, 31, 59}) {
            PuzzlePieceMaker maker(NoisePicture(300, 240), {KnobMask(32), KnobMask(32, 0.25f)}, columns, rows, At(second));
            ASSERT_TRUE(maker.HasPieces());
            EXPECT_EQ(maker.PieceWidthWithoutJoint(), 300 / columns);
            EXPECT_EQ(maker.PieceHeightWithoutJoint(), 240 / rows);
            const Grid& grid = maker.CreatedPiecesData();
            ASSERT_EQ(grid.size(), static_cast<size_t>(rows));
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const SPieceInfo& p = grid[r][c];
                    // IDs count along the rows from the bottom: row 1, column 2 of a five-column
                    // grid is 7.
                    EXPECT_EQ(p.ID, r * columns + c);
                    EXPECT_EQ(p.HaveJoint(EJointPosition::Left), c > 0);
                    EXPECT_EQ(p.HaveJoint(EJointPosition::Right), c < columns - 1);
                    EXPECT_EQ(p.HaveJoint(EJointPosition::Bottom), r > 0);
                    EXPECT_EQ(p.HaveJoint(EJointPosition::Top), r < rows - 1);
                    if (c < columns - 1) {
                        // One side must be the knob and the other the hole. The index operator
                        // throws if a joint is missing, so a gap cannot pass unnoticed.
                        EXPECT_NE(p[EJointPosition::Right].JointType(), grid[r][c + 1][EJointPosition::Left].JointType());
                    }
                    if (r < rows - 1) {
                        EXPECT_NE(p[EJointPosition::Top].JointType(), grid[r + 1][c][EJointPosition::Bottom].JointType());
                    }
                }
        }
    }
}

TEST(PuzzlePieceMakerTest, OnlyTheFirstMasksButTheLastAreChosen) {
    // Masks of different disc sizes measure differently; the joint records tell them apart.
    std::vector<PuzzlePieceMaker::Image> masks{KnobMask(50, 0.2f), KnobMask(50, 0.3f), KnobMask(50, 0.4f)};
    // Collects the distinct joint sizes that occur when the first n masks are offered.
    auto measured = [](const std::vector<PuzzlePieceMaker::Image>& list, int n, int second) {
        std::set<std::pair<int, int>> sizes;
        // The round brackets matter: with braces the vector would hold the two iterators instead
        // of copying the masks between them.
        PuzzlePieceMaker maker(NoisePicture(400, 300), std::vector(list.begin(), list.begin() + n), 6, 5, At(second));
        for (const auto& row : maker.CreatedPiecesData())
            for (const SPieceInfo& p : row)
                for (const SJointInfo& j : p.GetJoints()) sizes.insert({j.JointWidth(), j.JointHeight()});
        return sizes;
    };
    // A single mask gives a single size, so the first entry of the set is the whole answer.
    auto alone = [&](int i) { return *measured({masks[i]}, 1, 0).begin(); };
    EXPECT_EQ(measured(masks, 1, 5), std::set{alone(0)});
    for (int second = 0; second < 60; second += 7) {
        // A 6 x 5 grid has 5 x 5 + 6 x 4 = 49 inner edges, enough for both usable masks to turn up
        // in each of the tested seconds.
        EXPECT_EQ(measured(masks, 3, second), (std::set{alone(0), alone(1)})) << "second " << second;
        EXPECT_EQ(measured(masks, 2, second), std::set{alone(0)}) << "second " << second;
    }
    // If two masks measured alike, the sets above could not tell which one had been used.
    EXPECT_NE(alone(0), alone(1));
    EXPECT_NE(alone(1), alone(2));
}

TEST(PuzzlePieceMakerTest, TheSameSecondGivesTheSameCut) {
    auto picture = NoisePicture(240, 180);
    auto mask = KnobMask(30);
    PuzzlePieceMaker a(picture, {mask}, 4, 3, At(42)), b(picture, {mask}, 4, 3, At(42));
    EXPECT_EQ(a.CreatedPiecesData(), b.CreatedPiecesData());
    EXPECT_EQ(a.PuzzleImage()->pixels().pixels(), b.PuzzleImage()->pixels().pixels());
    EXPECT_EQ(a.RightJointsMaskImage()->pixels().pixels(), b.RightJointsMaskImage()->pixels().pixels());
    // The text of a whole grid serves as its fingerprint, so the set size is the number of
    // different layouts among the sixty seconds.
    std::set<std::string> layouts;
    for (int second = 0; second < 60; ++second) {
        PuzzlePieceMaker m(picture, {mask}, 4, 3, At(second));
        std::string text;
        for (const auto& row : m.CreatedPiecesData())
            for (const SPieceInfo& p : row) text += p.ToString();
        layouts.insert(text);
    }
    EXPECT_GT(layouts.size(), 30u);
}

TEST(PuzzlePieceMakerTest, HolesAreDrawnWithTheirOddOdds) {
    // A side-by-side edge is a hole on its left piece with probability 8/17, an edge between rows
    // a hole on its lower piece with 7/16; over all sixty seeds of a 16 x 16 grid.
    int across = 0, acrossHoles = 0, up = 0, upHoles = 0;
    auto picture = NoisePicture(320, 320);
    auto mask = KnobMask(10);
    for (int second = 0; second < 60; ++second) {
        PuzzlePieceMaker m(picture, {mask}, 16, 16, At(second));
        for (const auto& row : m.CreatedPiecesData())
            for (const SPieceInfo& p : row) {
                bool found = false;
                // Looking only right and up counts each inner edge once, from its left or lower
                // piece.
                SJointInfo right = p.GetJoint(EJointPosition::Right, found);
                if (found) ++across, acrossHoles += right.JointType() == EJointType::Female;
                SJointInfo top = p.GetJoint(EJointPosition::Top, found);
                if (found) ++up, upHoles += top.JointType() == EJointType::Female;
            }
    }
    // Each direction has 16 x 15 = 240 edges per grid, 14400 over sixty seeds. The standard error
    // is about 0.004, so 0.02 leaves wide room, and with fixed seeds the result does not change
    // from run to run.
    EXPECT_NEAR(static_cast<double>(acrossHoles) / across, 8.0 / 17.0, 0.02);
    EXPECT_NEAR(static_cast<double>(upHoles) / up, 7.0 / 16.0, 0.02);
}

TEST(PuzzlePieceMakerTest, CutsExactlyLikePaintingThenSplitting) {
    // 412 x 301 in 4 x 3 pieces gives 103 x 100 with one pixel row left over. The images are
    // compared whole, so that spare row is checked too.
    for (auto [columns, rows, w, h] : {std::tuple{3, 3, 300, 225}, {4, 3, 412, 301}, {5, 3, 500, 240}, {3, 5, 240, 500}}) {
        auto picture = NoisePicture(w, h, static_cast<uint32_t>(w));
        auto mask = KnobMask(37);
        PuzzlePieceMaker maker(picture, {mask}, columns, rows, At(13));
        ASSERT_TRUE(maker.HasPieces());
        LiteralCut want = CutLiterally(picture->pixels(), mask->pixels(), maker.CreatedPiecesData(), columns, rows);
        // This compares pointers: the maker keeps the very texture it was given, not a copy.
        EXPECT_EQ(maker.PuzzleOrigionalImage(), picture);
        EXPECT_EQ(maker.PuzzleImage()->pixels().pixels(), want.cut.pixels()) << columns << "x" << rows;
        EXPECT_EQ(maker.LeftJointsMaskImage()->pixels().pixels(), want.left.pixels());
        EXPECT_EQ(maker.RightJointsMaskImage()->pixels().pixels(), want.right.pixels());
        EXPECT_EQ(maker.TopJointsMaskImage()->pixels().pixels(), want.top.pixels());
        EXPECT_EQ(maker.BotJointsMaskImage()->pixels().pixels(), want.bottom.pixels());
        // Greys may differ by one where the weighted sum lies half-way between two levels.
        const auto& grey = maker.CreatedBackgroundImage()->pixels().pixels();
        ASSERT_EQ(grey.size(), want.grey.pixels().size());
        int off = 0;
        for (size_t i = 0; i < grey.size(); ++i) {
            const engine::Color32 g = grey[i], e = want.grey.pixels()[i];
            // A pixel counts once if it is not a true grey, its alpha changed, or its level is
            // more than one away.
            off += g.r != g.g || g.r != g.b || g.a != e.a || std::abs(g.r - e.r) > 1;
        }
        EXPECT_EQ(off, 0);
    }
}

TEST(PuzzlePieceMakerTest, EveryKnobShowsInTheCellItPointsInto) {
    // In wide and tall grids alike, each knob's pixels lie in its side image inside the
    // neighbour's cell, and the neighbour's cell is cut there.
    for (auto [columns, rows] : {std::pair{5, 3}, {3, 5}}) {
        // 500 pixels do not divide by 3, so pieces are 100 x 166 in the wide grid and 166 x 100 in
        // the tall one.
        PuzzlePieceMaker m(NoisePicture(500, 500), {KnobMask(40)}, columns, rows, At(8));
        const int pw = m.PieceWidthWithoutJoint(), ph = m.PieceHeightWithoutJoint();
        const auto& cut = m.PuzzleImage()->pixels();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const SPieceInfo& p = m.CreatedPiecesData()[r][c];
                bool f = false;
                // The type of an absent joint reads as Male, so f has to confirm the joint, and it
                // is valid only after the call on its left.
                if (p.GetJoint(EJointPosition::Right, f).JointType() == EJointType::Male && f) {
                    // The window is exactly the neighbour's cell, so knob pixels drawn into the
                    // piece's own cell would not count. A 30 x 30 knob square holds 900 pixels, of
                    // which more than 100 must show.
                    EXPECT_GT(CountOpaque(m.RightJointsMaskImage()->pixels(), (c + 1) * pw, r * ph, (c + 2) * pw, (r + 1) * ph), 100);
                    // Looks at a 4 x 4 patch where the knob's neck crosses the shared edge. Fewer
                    // than 16 opaque pixels means that the neighbour has been cut there.
                    EXPECT_LT(CountOpaque(cut, (c + 1) * pw, r * ph + ph / 2 - 2, (c + 1) * pw + 4, r * ph + ph / 2 + 2), 16);
                }
                if (p.GetJoint(EJointPosition::Top, f).JointType() == EJointType::Male && f) {
                    EXPECT_GT(CountOpaque(m.TopJointsMaskImage()->pixels(), c * pw, (r + 1) * ph, (c + 1) * pw, (r + 2) * ph), 100);
                    EXPECT_LT(CountOpaque(cut, c * pw + pw / 2 - 2, (r + 1) * ph, c * pw + pw / 2 + 2, (r + 1) * ph + 4), 16);
                }
            }
    }
}

TEST(PuzzlePieceMakerTest, PieceRecords) {
    SPieceInfo piece(4);
    EXPECT_TRUE(piece.AddJoint(SJointInfo(EJointType::Male, EJointPosition::Left, 30, 31)));
    EXPECT_TRUE(piece.AddJoint(SJointInfo(EJointType::Female, EJointPosition::Top, 28, 29)));
    // A second joint on an occupied side is refused and the first one stays, as the width of 30
    // below confirms.
    EXPECT_FALSE(piece.AddJoint(SJointInfo(EJointType::Female, EJointPosition::Left, 1, 1)));
    EXPECT_EQ(piece.TotalJoints(), 2);
    EXPECT_EQ(piece[EJointPosition::Left].JointWidth(), 30);
    // Starts as true so that the false checked below must have been written by GetJoint.
    bool found = true;
    // The placeholder for a missing side looks like a real male top joint of size 0 x 0; found is
    // what tells them apart.
    EXPECT_EQ(piece.GetJoint(EJointPosition::Bottom, found), SJointInfo(EJointType::Male, EJointPosition::Top, 0, 0));
    EXPECT_FALSE(found);
    try {
        (void)piece[EJointPosition::Right];
        // Reached only if the index operator did not throw.
        ADD_FAILURE() << "no error for a missing joint";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Joint with provided JointPosition not found");
    }
    // Joints are listed in the order they were added, and each line ends in a carriage return and
    // a line feed.
    EXPECT_EQ(piece.ToString(),
              "Piece ID : 4\r\nType : Male, Position : Left, Width : 30, Height : 31\r\n"
              "Type : Female, Position : Top, Width : 28, Height : 29\r\n");
    SPieceInfo copy = piece.MakeCopy();
    EXPECT_EQ(copy, piece);
    EXPECT_EQ(copy.GetJoints().size(), 2u);
}
