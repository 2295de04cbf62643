/*
 * Cuts a picture into jigsaw pieces by moving pixels between buffers. The constructor checks its
 * input, then GenerateJigsawPieces makes a working copy and DrawCustomPieceJointsMask walks the
 * grid, giving each inner edge a knob and a hole and moving the knob's pixels from the working
 * copy into one of four side images. The finished buffers become textures, and a grey copy of the
 * picture is made last. Random draws are taken in a fixed order from a generator seeded by the
 * clock, so the same input and second give the same cut.
 */
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

using PuzzleMaker::EJointPosition;
using PuzzleMaker::EJointType;
using PuzzleMaker::SJointInfo;
using PuzzleMaker::SPieceInfo;

namespace {

using engine::Color32;
using engine::PixelBuffer;

constexpr Color32 CLEAR{0, 0, 0, 0};

// A mask pixel is part of the shape unless it is pure opaque white.
bool IsShape(Color32 c) { return !(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255); }

EJointType Opposite(EJointType t) { return t == EJointType::Male ? EJointType::Female : EJointType::Male; }

// Width and height of the shape that holds the mask's first shape pixel (bottom row first), by
// a four-neighbour flood fill; both end pixels count.
std::pair<int, int> CalculateCustomJointDimensions(const PixelBuffer& mask) {
    const int w = mask.width(), h = mask.height();
    const auto& px = mask.pixels();
    size_t start = 0;
    while (start < px.size() && !IsShape(px[start])) ++start;
    // An all-white or empty mask has no shape, so its joint is recorded as 0 by 0 and the fill
    // below never starts from a pixel that does not exist.
    if (start == px.size()) return {0, 0};
    std::vector<uint8_t> seen(px.size(), 0);
    std::vector<size_t> stack{start};
    seen[start] = 1;
    int minX = w, maxX = -1, minY = h, maxY = -1;
    while (!stack.empty()) {
        size_t i = stack.back();
        stack.pop_back();
        int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        auto visit = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
            size_t n = static_cast<size_t>(ny) * w + nx;
            if (seen[n] || !IsShape(px[n])) return;
            // Marked when pushed and not when popped, so no pixel is stacked twice even if several
            // neighbours reach it.
            seen[n] = 1;
            stack.push_back(n);
        };
        visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
    }
    return {maxX - minX + 1, maxY - minY + 1};
}

// The second a seeded run reads from the clock; -1: the time of day.
std::atomic<int> g_fixedSecond{-1};

}  // namespace

void PuzzlePieceMaker::FixClockSecond(std::optional<int> second) {
    // Clamping keeps a fixed second apart from the -1 that means none: 75 becomes 59 and -5
    // becomes 0.
    g_fixedSecond = second ? std::clamp(*second, 0, 59) : -1;
}

int PuzzlePieceMaker::CurrentSecondOfMinute() {
    if (const int fixed = g_fixedSecond; fixed >= 0) return fixed;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_sec may be 60 in a leap second, which the clamp turns into 59.
    return std::clamp(local.tm_sec, 0, 59);
}

PuzzlePieceMaker::PuzzlePieceMaker(Image image, std::vector<Image> JointMaskImage, int NoOfPiecesInRow, int NoOfPiecesInCol,
                                   SecondsClock clock) {
    // The checks run before any member is set, so a refused input leaves an empty maker for which
    // HasPieces is false.
    if (!image || image->pixels().empty()) {
        engine::Log::Error("[PuzzlePieceMaker::PuzzlePieceMaker] Error creating puzzle piece maker , Image cannot be null");
        return;
    }
    if (NoOfPiecesInRow < 2 || NoOfPiecesInCol < 2) {
        engine::Log::Error(
            "[PuzzlePieceMaker::PuzzlePieceMaker] Error creating puzzle piece maker , NoOfPiecesInRow or NoOfPiecesInCol cannot be "
            "less then 2");
        return;
    }
    // Cells of no pixel would make pieces of nothing.
    if (image->width() < NoOfPiecesInRow || image->height() < NoOfPiecesInCol) {
        engine::Log::Error("[PuzzlePieceMaker::PuzzlePieceMaker] Error creating puzzle piece maker , Image of {0}x{1} is smaller than "
                           "a grid of {2}x{3} pieces",
                           image->width(), image->height(), NoOfPiecesInRow, NoOfPiecesInCol);
        return;
    }
    // Null and empty masks are dropped first, because the cut reads every mask left and picks
    // among them by index.
    JointMaskImage.erase(std::remove_if(JointMaskImage.begin(), JointMaskImage.end(), [](const Image& m) { return !m || m->pixels().empty(); }),
                         JointMaskImage.end());
    if (JointMaskImage.empty()) {
        engine::Log::Error("[PuzzlePieceMaker::PuzzlePieceMaker] Error creating puzzle piece maker , JointMaskImage cannot be empty");
        return;
    }
    _original = image;
    _cut = image;
    _masks = std::move(JointMaskImage);
    _columns = NoOfPiecesInRow;
    _rows = NoOfPiecesInCol;
    // A failed cut drops the cut picture and empties the grid, which is what HasPieces reports on;
    // the original and the masks stay set.
    if (!GenerateJigsawPieces(clock)) {
        _cut.reset();
        _pieces.clear();
        return;
    }
    PuzzleImgToBackgroundImage();
}

// Turns the mask, scales it to `size` pixels across and stores each row as half-open runs of shape
// pixels, so drawJoint can copy whole spans instead of testing pixels. A row of white, dark, dark,
// white, dark gives {1, 3} and {4, 5}.
PuzzlePieceMaker::PreparedMask PuzzlePieceMaker::Prepare(const PixelBuffer& mask, int degrees, int size) {
    PixelBuffer turned = degrees == 0 ? mask : mask.Rotated(degrees);
    // The product is taken in 64 bits so that it cannot overflow before the division brings it
    // back to pixel size.
    int height = mask.width() > 0 ? static_cast<int>(static_cast<int64_t>(size) * mask.height() / mask.width()) : 0;
    PixelBuffer resized = turned.Resized(size, height);
    PreparedMask out;
    out.width = resized.width();
    out.height = resized.height();
    out.runs.resize(static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const Color32* row = resized.pixels().data() + static_cast<size_t>(y) * out.width;
        for (int x = 0; x < out.width;) {
            if (!IsShape(row[x])) {
                ++x;
                continue;
            }
            int first = x;
            while (x < out.width && IsShape(row[x])) ++x;
            out.runs[static_cast<size_t>(y)].push_back({first, x});
        }
    }
    return out;
}

bool PuzzlePieceMaker::GenerateJigsawPieces(const SecondsClock& clock) {
    const PixelBuffer& picture = _original->pixels();
    // Knobs are read from the untouched original and erased from this copy. Reading them from the
    // copy would give transparent pixels wherever an earlier knob had already been taken out.
    PixelBuffer working = picture;
    std::vector<PixelBuffer> sides;  // left, right, top, bottom
    if (!DrawCustomPieceJointsMask(clock, sides, working)) return false;
    _left = engine::Texture::Create(std::move(sides[0]));
    _right = engine::Texture::Create(std::move(sides[1]));
    _top = engine::Texture::Create(std::move(sides[2]));
    _bottom = engine::Texture::Create(std::move(sides[3]));
    _cut = engine::Texture::Create(std::move(working));
    return true;
}

// Lays out the joints and paints each knob into its side image. Painting and splitting the knob
// off the picture are done together, knob by knob: the side image takes the picture's pixels
// under the knob's shape and the working picture loses them, which is what painting every knob
// black and then splitting all black pixels off gives.
bool PuzzlePieceMaker::DrawCustomPieceJointsMask(const SecondsClock& clock, std::vector<PixelBuffer>& sides, PixelBuffer& working) {
    const PixelBuffer& picture = _original->pixels();
    const int W = picture.width(), H = picture.height();
    const int N = static_cast<int>(_masks.size());
    // Integer division: a picture 1000 pixels wide in 3 columns gives cells of 333, and the one
    // column left over at the right edge belongs to no cell.
    _pieceWidth = W / _columns;
    _pieceHeight = H / _rows;
    const int pw = _pieceWidth, ph = _pieceHeight;
    // Joints are sized from the piece width on all four sides, cut down to whole pixels: a piece
    // 105 wide gives 31.
    const int s = static_cast<int>(static_cast<float>(pw) * 0.3f);

    // The five lists run parallel to _masks, so one index m picks the same shape in every
    // direction together with its measured size.
    std::vector<PreparedMask> leftMasks, rightMasks, topMasks, bottomMasks;
    std::vector<std::pair<int, int>> dimensions;
    for (const Image& m : _masks) {
        const PixelBuffer& mask = m->pixels();
        leftMasks.push_back(Prepare(mask, 0, s));
        rightMasks.push_back(Prepare(mask, 180, s));
        topMasks.push_back(Prepare(mask, 270, s));
        bottomMasks.push_back(Prepare(mask, 90, s));
        int h = mask.width() > 0 ? static_cast<int>(static_cast<int64_t>(s) * mask.height() / mask.width()) : 0;
        // Measured on the unturned mask, so the width and height of a Top or Bottom joint are
        // those of the left-pointing shape and are not swapped.
        dimensions.push_back(CalculateCustomJointDimensions(mask.Resized(s, h)));
    }
    if (_masks[0]->width() != _masks[0]->height()) {
        engine::Log::Error("[PuzzlePieceMaker::DrawCustomPieceJointsMask] JointMaskImage width and height should be same");
        return false;
    }

    sides.clear();
    for (int i = 0; i < 4; ++i) sides.emplace_back(W, H, CLEAR);
    _pieces.assign(static_cast<size_t>(_rows), std::vector<SPieceInfo>(static_cast<size_t>(_columns)));
    // IDs are set before any joint is laid: with 4 columns, row 2, column 1 gets 9.
    for (int r = 0; r < _rows; ++r)
        for (int c = 0; c < _columns; ++c) _pieces[r][c].ID = r * _columns + c;

    // The default clock yields 0 to 59, so one picture with one grid and mask set has at most
    // sixty layouts under it. An empty clock falls back to the same reading.
    engine::Random random = engine::Random::CreateWithSeed(static_cast<uint64_t>(clock ? clock() : CurrentSecondOfMinute()));
    Color32* out = working.pixels().data();
    const Color32* in = picture.pixels().data();
    // Places a mask with its bottom-left corner at (X, Y) of the picture. Each run is copied from
    // the original into the side image at the same coordinates and cleared in the working picture,
    // so a knob's pixels leave the cell they lay in.
    auto drawJoint = [&](PixelBuffer& side, const PreparedMask& mask, int X, int Y) {
        Color32* grid = side.pixels().data();
        for (int j = 0; j < mask.height; ++j) {
            int y = Y + j;
            if (y < 0 || y >= H) continue;
            for (auto [a, b] : mask.runs[static_cast<size_t>(j)]) {
                // Clips the run to the picture: the run {2, 20} at X = -5 covers columns 0 to 14.
                // The test after it skips runs wholly outside, for which the unsigned count n
                // would wrap to a huge number.
                int x0 = std::max(X + a, 0), x1 = std::min(X + b, W);
                if (x0 >= x1) continue;
                size_t at = static_cast<size_t>(y) * W + x0, n = static_cast<size_t>(x1 - x0);
                std::memcpy(grid + at, in + at, n * sizeof(Color32));
                std::fill_n(out + at, n, CLEAR);
            }
        }
    };
    auto drawMaskIndex = [&]() { return random.Range(1, N) - 1; };
    auto found = [](const SPieceInfo& piece, EJointPosition side) {
        bool f = false;
        piece.GetJoint(side, f);
        return f;
    };

    // Each cell decides its right and top edges and takes its left and bottom ones from neighbours
    // already visited. The walk must therefore go left to right and bottom to top; another order
    // would find no joint to answer.
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _columns; ++col) {
            SPieceInfo& piece = _pieces[row][col];
            // A right knob starts on the border and is centred on the cell's height. With cells of
            // 100 by 80 and a mask of 30 by 30, row 1, column 0 puts it at X = 100, Y = 80 + 40 -
            // 15 = 105.
            if (col < _columns - 1) {
                int m = drawMaskIndex();
                // A draw of 12.5 makes a hole here and 4 makes a knob. The order of draws matters:
                // adding or moving one changes every joint after it for the same seed.
                EJointType type = random.Range(1.0f, 18.0f) >= 10 ? EJointType::Female : EJointType::Male;
                piece.AddJoint(SJointInfo(type, EJointPosition::Right, dimensions[m].first, dimensions[m].second));
                if (!found(piece, EJointPosition::Right))
                    engine::Log::Error("[PuzzlePieceMaker::DrawCustomPieceJointsMask] Logical error in draw joints from mask image Right Joints");
                else if (type == EJointType::Male)
                    drawJoint(sides[1], rightMasks[m], (col + 1) * pw, row * ph + ph / 2 - rightMasks[m].height / 2);
            }
            if (col > 0) {
                // This draw is separate from the neighbour's, so the sizes recorded on the two
                // sides of an edge can come from different masks.
                int m = drawMaskIndex();
                bool has = false;
                SJointInfo neighbour = _pieces[row][col - 1].GetJoint(EJointPosition::Right, has);
                if (!has) {
                    engine::Log::Error("[PuzzlePieceMaker::DrawCustomPieceJointsMask] Logical error in joints information left joint");
                } else {
                    // The opposite type leaves one knob per edge, and only the knob's owner draws,
                    // so each edge is cut once. A left knob ends on the border: for column 1,
                    // cells 100 wide and a mask of 30, X is 70.
                    EJointType type = Opposite(neighbour.JointType());
                    piece.AddJoint(SJointInfo(type, EJointPosition::Left, dimensions[m].first, dimensions[m].second));
                    if (!found(piece, EJointPosition::Left))
                        engine::Log::Error("[PuzzlePieceMaker::DrawCustomPieceJointsMask] Logical error in draw joints from mask image Left Joints");
                    else if (type == EJointType::Male)
                        drawJoint(sides[0], leftMasks[m], col * pw - leftMasks[m].width, row * ph + ph / 2 - leftMasks[m].height / 2);
                }
            }
            if (row < _rows - 1) {
                int m = drawMaskIndex();
                // The upper bound is 17 here, so the part of the range that gives holes is 7/16,
                // against 8/17 for right joints.
                EJointType type = random.Range(1.0f, 17.0f) >= 10 ? EJointType::Female : EJointType::Male;
                piece.AddJoint(SJointInfo(type, EJointPosition::Top, dimensions[m].first, dimensions[m].second));
                if (!found(piece, EJointPosition::Top))
                    engine::Log::Error("[PuzzlePieceMaker::DrawCustomPieceJointsMask] Logical error in draw joints from mask image Top Joints");
                else if (type == EJointType::Male)
                    drawJoint(sides[2], topMasks[m], col * pw + pw / 2 - topMasks[m].width / 2, (row + 1) * ph);
            }
            if (row > 0) {
                int m = drawMaskIndex();
                bool has = false;
                SJointInfo neighbour = _pieces[row - 1][col].GetJoint(EJointPosition::Top, has);
                if (!has) {
                    engine::Log::Error("[PuzzlePieceMaker::DrawCustomPieceJointsMask] Logical error in joints information Bottom joint");
                } else {
                    // Answers the Top joint of the cell below. A bottom knob hangs under the
                    // border: row 1 with cells 80 high and a mask of 30 gives Y = 50.
                    EJointType type = Opposite(neighbour.JointType());
                    piece.AddJoint(SJointInfo(type, EJointPosition::Bottom, dimensions[m].first, dimensions[m].second));
                    if (type == EJointType::Male)
                        drawJoint(sides[3], bottomMasks[m], col * pw + pw / 2 - bottomMasks[m].width / 2, row * ph - bottomMasks[m].height);
                }
            }
        }
    }
    return true;
}

// Works from the original and not from the cut picture, so the board's background has no gaps
// where knobs were taken out.
void PuzzlePieceMaker::PuzzleImgToBackgroundImage() {
    const PixelBuffer& picture = _original->pixels();
    PixelBuffer grey(picture.width(), picture.height());
    const Color32* in = picture.pixels().data();
    Color32* out = grey.pixels().data();
    const size_t n = picture.pixels().size();
    for (size_t i = 0; i < n; ++i) {
        // 0.299 R + 0.587 G + 0.114 B, rounded.
        auto v = static_cast<uint8_t>((299u * in[i].r + 587u * in[i].g + 114u * in[i].b + 500u) / 1000u);
        // Pure red gives (76245 + 500) / 1000 = 76, and white gives 255, so the sum always fits a
        // byte. Alpha is carried over, which keeps transparent parts of the picture transparent.
        out[i] = {v, v, v, in[i].a};
    }
    _background = engine::Texture::Create(std::move(grey));
}
