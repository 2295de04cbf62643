// Large scaled copies in recorded frames go through a kept scratch texture: they show what a
// frame drawn directly shows, wherever they reach past the screen's edges, and no frame makes a
// surface of its own for them.
#include "engine/render/RenderFixture.h"

#include "engine/render/ScaledCopies.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class ScaledCopiesTest : public RenderFixture {
protected:
    void SetUp() override {
        Open(320, 240);
        camera->backgroundColor = 0x203040;
        graphics->SetFramePolicy(FramePolicy::EveryFrame);
    }
    // A smooth picture: red across, green down, opacity rising across (all of it opaque when
    // `opaque`).
    static std::shared_ptr<Texture> Gradient(int w, int h, bool opaque) {
        PixelBuffer p(w, h, {0, 0, 0, 255});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.SetPixel(x, y, {static_cast<uint8_t>(255 * x / w), static_cast<uint8_t>(255 * y / h), 120,
                                  static_cast<uint8_t>(opaque ? 255 : 80 + 175 * x / w)});
        return Texture::Create(std::move(p));
    }
    PixelBuffer Direct() {
        graphics->SetFramePolicy(FramePolicy::OnDemand);
        PixelBuffer p = graphics->Capture();
        graphics->SetFramePolicy(FramePolicy::EveryFrame);
        return p;
    }
    // The largest difference of a channel between two frames, and the mean over all channels.
    static void Compare(const PixelBuffer& a, const PixelBuffer& b, int& largest, double& mean) {
        largest = 0;
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                for (int d : {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) {
                    largest = std::max(largest, d);
                    sum += d;
                }
            }
        mean = sum / (3.0 * a.width() * a.height());
    }
};

struct PlaceCase {
    const char* what;
    Vec3 at;          // world units, 10 screen pixels each
    float scale;      // of a 100 x 80 picture
    bool opaque;
    float alpha;
};

TEST_F(ScaledCopiesTest, LargeScaledCopiesShowWhatDirectDrawingShowsAndKeepOneScratch) {
    const PlaceCase cases[] = {
        {"inside the screen, enlarged", {0, 0, 0}, 2.2f, false, 1},
        {"past the top and left edges", {-12, 9, 0}, 3.1f, false, 1},
        {"past every edge", {0, 0, 0}, 4.3f, true, 1},
        {"past the bottom and right, faded", {11, -8, 0}, 2.7f, false, 0.5f},
        {"past the right edge, opaque and faded", {8, 2, 0}, 1.66f, true, 0.8f},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = scene->CreateRoot("Big");
        o->transform.SetPosition(c.at);
        o->transform.SetLocalScale({c.scale, c.scale, 1});
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::FromTexture(Gradient(100, 80, c.opaque), 10);
        sr->color.a = c.alpha;
        runtime.StepFrames(1);
        const int64_t before = graphics->scaledCopies().copies();
        PixelBuffer recorded = graphics->Capture();
        EXPECT_EQ(graphics->scaledCopies().copies(), before + 1);
        int largest = 0;
        double mean = 0;
        Compare(recorded, Direct(), largest, mean);
        // Only where the picture is cut at a screen edge may a sample fall one texel over.
        EXPECT_LT(mean, 0.5);
        EXPECT_LE(largest, 12);
        EXPECT_EQ(graphics->scaledCopies().scratches(), 1);
        Destroy(o);
        runtime.StepFrames(1);
    }
}

TEST_F(ScaledCopiesTest, SmallOrUnscaledCopiesAreLeftToSdlAndAnIdleScratchGoes) {
    Object* o = scene->CreateRoot("Small");
    auto* sr = o->AddComponent<SpriteRenderer>();
    // Copies through the scratch in one recorded frame.
    auto copiesOfAFrame = [&] {
        const int64_t before = graphics->scaledCopies().copies();
        graphics->Capture();
        return graphics->scaledCopies().copies() - before;
    };
    sr->sprite = Sprite::FromTexture(Gradient(20, 20, false), 10);
    o->transform.SetLocalScale({1.5f, 1.5f, 1});  // 30 x 30 pixels
    EXPECT_EQ(copiesOfAFrame(), 0);
    sr->sprite = Sprite::FromTexture(Gradient(200, 160, false), 10);
    o->transform.SetLocalScale({1, 1, 1});  // drawn at its own size
    EXPECT_EQ(copiesOfAFrame(), 0);
    o->transform.SetLocalScale({1.4f, 1.4f, 1});
    EXPECT_EQ(copiesOfAFrame(), 1);
    EXPECT_EQ(graphics->scaledCopies().scratches(), 1);
    o->transform.SetLocalScale({1, 1, 1});
    for (int i = 0; i <= ScaledCopies::IDLE_FRAMES; ++i) EXPECT_EQ(copiesOfAFrame(), 0);
    EXPECT_EQ(graphics->scaledCopies().scratches(), 0);
}

}  // namespace
