// Pixel truth: the assembled puzzle, drawn, is the picture. This checks the cut, the knobs, the
// holes and the texture mapping of pieces and knob children together.
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/game/minigames/puzzle/PuzzleFixture.h"

namespace {

struct Rect { int x0, y0, x1, y1; };

struct Comparison {
    double meanError[3] = {0, 0, 0};
    double gapShare = 0;
};

// Inside `r`: the mean absolute error per channel between the assembled puzzle and the picture
// drawn on the board, and the share of pixels where the assembled puzzle shows the grey board
// while the picture there is not that grey.
Comparison Compare(const engine::PixelBuffer& assembled, const engine::PixelBuffer& picture, const engine::PixelBuffer& grey, Rect r) {
    Comparison out;
    long long n = 0, gaps = 0;
    double sum[3] = {0, 0, 0};
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            engine::Color32 a = assembled.GetPixel(x, y), p = picture.GetPixel(x, y), g = grey.GetPixel(x, y);
            sum[0] += std::abs(a.r - p.r), sum[1] += std::abs(a.g - p.g), sum[2] += std::abs(a.b - p.b);
            auto near = [](engine::Color32 u, engine::Color32 v, int d) {
                return std::abs(u.r - v.r) <= d && std::abs(u.g - v.g) <= d && std::abs(u.b - v.b) <= d;
            };
            if (near(a, g, 6) && !near(p, g, 24)) ++gaps;
            ++n;
        }
    for (int c = 0; c < 3; ++c) out.meanError[c] = sum[c] / static_cast<double>(n);
    out.gapShare = static_cast<double>(gaps) / static_cast<double>(n);
    return out;
}

// At the reference resolution of the game, where the board is drawn near the picture's size.
struct PuzzlePixelTest : PuzzleFixture {
    PuzzlePixelTest() : PuzzleFixture(1920, 1080) {}
};

}  // namespace

TEST_F(PuzzlePixelTest, TheAssembledPuzzleIsThePictureOnTheBoard) {
    // The hospital read from its saved puzzle (3 x 3) and the ambulance cut at run time (4 x 3).
    for (int picture : {0, 1}) {
        Show(picture);
        controller()->ToggleActualImageOnPuzzleComplete(false);
        PlaceAll();
        ASSERT_TRUE(controller()->complete()) << picture;
        runtime->StepFrames(120);  // any blink is over
        const engine::PixelBuffer assembled = graphics->Capture();

        engine::Object* board = controller()->object();
        auto* boardRenderer = board->GetComponent<engine::MeshRenderer>();
        const engine::Sprite greySprite = boardRenderer->sprite;
        controller()->HideAllPieces();
        boardRenderer->sprite = engine::Sprite::FromTexture(controller()->maker()->PuzzleOrigionalImage());
        const engine::PixelBuffer original = graphics->Capture();
        boardRenderer->sprite = greySprite;
        const engine::PixelBuffer grey = graphics->Capture();

        // The board on screen, a pixel in from its edges.
        const engine::Vec3 at = board->transform.position(), size = board->transform.localScale();
        engine::Camera* camera = engine::Camera::Main();
        engine::Vec2 low = camera->WorldToScreenPoint({at.x - size.x / 2, at.y - size.y / 2, 0});
        engine::Vec2 high = camera->WorldToScreenPoint({at.x + size.x / 2, at.y + size.y / 2, 0});
        Rect r{static_cast<int>(std::ceil(low.x)) + 1, static_cast<int>(std::ceil(low.y)) + 1, static_cast<int>(high.x) - 1,
               static_cast<int>(high.y) - 1};
        ASSERT_GT(r.x1 - r.x0, 500) << picture;
        Comparison c = Compare(assembled, original, grey, r);
        for (int ch = 0; ch < 3; ++ch) EXPECT_LE(c.meanError[ch], 4.0) << "picture " << picture << " channel " << ch;
        EXPECT_LT(c.gapShare, 0.001) << "picture " << picture;
        std::printf("picture %d: mean error %.2f %.2f %.2f, gaps %.4f %%\n", picture, c.meanError[0], c.meanError[1], c.meanError[2],
                    c.gapShare * 100);
    }
}
