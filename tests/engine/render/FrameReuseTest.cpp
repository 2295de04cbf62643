// Frames drawn every frame are recorded and reuse what repeats; they must show exactly what a
// frame drawn directly shows. Cached pictures know whether they are opaque and where their
// content lies.
#include "engine/render/RenderFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FrameReuseTest : public RenderFixture {
protected:
    // Puts a sprite at a world position. A higher order is drawn later, on top of the lower ones.
    SpriteRenderer* Add(const char* name, std::shared_ptr<Texture> tex, Vec3 at, int order) {
        Object* o = scene->CreateRoot(name);
        o->transform.SetPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::FromTexture(std::move(tex), 10);
        sr->sortingOrder = order;
        return sr;
    }
    // A frame drawn directly, as headless runs draw.
    PixelBuffer Direct() {
        // Switches to direct drawing for one capture, then sets EveryFrame again so that the next
        // Recorded() records. It sets that policy whatever was in force before.
        graphics->SetFramePolicy(FramePolicy::OnDemand);
        PixelBuffer p = graphics->Capture();
        graphics->SetFramePolicy(FramePolicy::EveryFrame);
        return p;
    }
    // A recorded frame (what a window shows).
    PixelBuffer Recorded() { return graphics->Capture(); }
    // A 20 x 20 picture whose alpha climbs from 60 at the left edge to 60 + 8 * 19 = 212 at the
    // right. It is nowhere opaque, so what lies beneath shows through and a wrong drawing order
    // changes the pixels. The alpha passed in is replaced.
    static std::shared_ptr<Texture> Soft(Color32 c) {
        PixelBuffer p(20, 20, c);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) p.SetPixel(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(60 + 8 * x)});
        return Texture::Create(std::move(p));
    }
};

TEST_F(FrameReuseTest, RepeatedWorkIsReusedAndShowsWhatDirectDrawingShows) {
    camera->backgroundColor = 0x203040;
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    SpriteRenderer* back = Add("Back", Soft({200, 40, 40, 255}), {-1, 0, 0}, 0);
    Add("Middle", Soft({40, 200, 40, 255}), {1, 1, 0}, 1);
    SpriteRenderer* front = Add("Front", Soft({40, 40, 200, 255}), {0, -1, 0}, 2);
    runtime.StepFrames(1);
    // Two frames go by unchecked so that the third finds everything unchanged and can reuse all of
    // it.
    Recorded();
    Recorded();
    PixelBuffer still = Recorded();
    EXPECT_EQ(graphics->lastRecordedFrame().recorded, 4u);  // the clear and three sprites
    EXPECT_EQ(graphics->lastRecordedFrame().reused, 4u);
    EXPECT_EQ(still.pixels(), Direct().pixels());

    // The changes add up: each step starts from the scene the steps before it left behind, and
    // nothing is reset between them.
    struct Step { const char* what; std::function<void()> change; };
    // Declared ahead of the steps because their lambdas capture by reference and run later. Its
    // alpha of 128 lets the background show through the new sprite, which goes in at order -1,
    // below the back sprite's 0.
    auto moved = std::make_shared<Texture>(PixelBuffer(20, 20, {250, 250, 0, 128}));
    const Step steps[] = {
        {"the front sprite moves", [&] { front->transform().SetPosition({0.5f, -1.5f, 0}); }},
        {"the back sprite moves", [&] { back->transform().SetPosition({-2, 0.5f, 0}); }},
        {"the back sprite fades", [&] { back->color.a = 0.5f; }},
        {"the back sprite's picture changes", [&] { back->sprite.texture->SetPixels(PixelBuffer(20, 20, {0, 250, 250, 255})); }},
        {"the background colour changes", [&] { camera->backgroundColor = 0x101010; }},
        {"a new sprite at the back", [&] { Add("New", moved, {0, 0, 0}, -1); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The change comes first, then one step of the runtime, then the captures. Recorded and
        // direct frames alternate in the loop below, so a direct frame in between must not upset
        // what the recorded ones reuse.
        s.change();
        runtime.StepFrames(1);
        // The first frame after a change, and the frames that reuse it again.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Recorded().pixels(), Direct().pixels()) << "frame " << i;
    }
}

TEST_F(FrameReuseTest, RecordedMeshesShowWhatDirectDrawingShows) {
    // Two pieces cut from one picture (each a part of it), and a turned one drawn as triangles.
    PixelBuffer picture(40, 40, {200, 40, 40, 255});
    // Columns 20 to 39 become blue and 0 to 19 stay red, so a u range of 0 to 0.5 selects the red
    // half and 0.5 to 1 the blue one.
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) picture.SetPixel(x, y, {40, 40, 200, 255});
    auto tex = Texture::Create(std::move(picture));
    struct Piece { const char* name; Vec3 at; float turn; float u0, u1; } pieces[] = {
        {"Left", {-2, 0, 0}, 0, 0, 0.5f}, {"Right", {2, 0, 0}, 0, 0.5f, 1}, {"Turned", {0, 3, 0}, 30, 0, 1}};
    for (const Piece& p : pieces) {
        Object* o = scene->CreateRoot(p.name);
        o->transform.SetPosition(p.at);
        o->transform.SetLocalEulerAngles({0, 0, p.turn});
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->mesh = Mesh::Quad(3, 3);
        // The corners run bottom-left, top-right, bottom-right, top-left, matching the vertex
        // order of Mesh::Quad. Any other order would twist the picture.
        mr->mesh.uv = {{p.u0, 0}, {p.u1, 1}, {p.u1, 0}, {p.u0, 1}};
        mr->sprite = Sprite::FromTexture(tex);
    }
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    runtime.StepFrames(1);
    PixelBuffer recorded = Recorded();
    EXPECT_EQ(recorded.pixels(), Direct().pixels());
    // At 10 pixels per unit around the centre (50, 50), the piece at x = -2 is centred on pixel 30
    // and the one at x = 2 on pixel 70.
    EXPECT_TRUE(Near(recorded.GetPixel(30, 50), {200, 40, 40, 255})) << Str(recorded.GetPixel(30, 50));
    EXPECT_TRUE(Near(recorded.GetPixel(70, 50), {40, 40, 200, 255})) << Str(recorded.GetPixel(70, 50));
    // The turned piece sits at y = 3, so its centre is pixel 50 + 30 = 80. That point lies on the
    // seam between the red and blue halves, so the check asks just that something was drawn there.
    EXPECT_FALSE(Near(recorded.GetPixel(50, 80), {0, 0, 0, 255})) << "the turned piece";
}

// An opaque picture over the whole screen makes everything below it pointless to draw. Once it
// turns translucent, the clear and the lower sprite have to come back.
TEST_F(FrameReuseTest, WhatAFullScreenOpaquePictureHidesIsNotDrawn) {
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    Add("Hidden", Soft({200, 40, 40, 255}), {0, 0, 0}, 0);
    // The solid picture is larger than the screen on every side, and its higher order puts it on
    // top of the sprite added before it.
    auto cover = Add("Cover", Solid({10, 20, 30, 255}, 200, 200), {0, 0, 0}, 1);
    runtime.StepFrames(1);
    PixelBuffer shown = Recorded();
    EXPECT_EQ(graphics->lastRecordedFrame().hidden, 2u);  // the clear and the hidden sprite
    EXPECT_EQ(shown.pixels(), Direct().pixels());
    EXPECT_EQ(shown.GetPixel(50, 50), (Color32{10, 20, 30, 255}));
    cover->color.a = 0.5f;  // no longer covers: what is below shows through
    EXPECT_EQ(Recorded().pixels(), Direct().pixels());
    EXPECT_EQ(graphics->lastRecordedFrame().hidden, 0u);
}

// Builds its own small data root, runtime and display, then checks the cache's facts about two
// pictures and that cropping leaves the drawn frame unchanged.
TEST(TexturePictureTest, PicturesKnowTheirOpacityAndCroppedOnesDrawAsTheWholeRaster) {
    fs::path root = fs::temp_directory_path() / ("rh-pictures-" + std::to_string(::getpid()));
    fs::create_directories(root / "art");
    // The rect fills the whole 40 x 20 picture with a solid colour, so every pixel is opaque. The
    // circle in the next file covers a small part of its square and leaves the rest clear.
    std::ofstream(root / "art" / "full.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#3080c0"/></svg>)";
    std::ofstream(root / "art" / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="30" cy="10" r="5" fill="#e04020"/></svg>)";
    // The data root is shared by the whole process, so the old one is kept here and put back at
    // the end for the tests that follow.
    std::string previous = Resources::DataRoot();
    Resources::SetDataRoot(root.string());
    {
        // These objects live in an inner block so that they are gone before the data root is
        // switched back and its folder deleted.
        Runtime runtime;
        auto display = Display::Create(DisplayMode::Headless, 40, 40);
        Graphics graphics(*display, runtime);
        TextureCache& cache = graphics.textures();
        const TexturePicture* full = cache.GetPicture("full", 40);
        ASSERT_TRUE(full);
        EXPECT_TRUE(full->opaque);
        EXPECT_EQ(full->content.w, 40);
        const TexturePicture* dot = cache.GetPicture("dot", 40);
        ASSERT_TRUE(dot);
        EXPECT_FALSE(dot->opaque);
        // The software renderer draws whole rasters; a cropping cache keeps the content plus a
        // margin of two clear pixels.
        EXPECT_EQ(dot->content.w, 40);
        cache.SetCropping(true);
        // The width of 39 differs from the 40 fetched above, so the answer can't be the uncropped
        // picture made earlier.
        const TexturePicture* cropped = cache.GetPicture("dot", 39);
        ASSERT_TRUE(cropped);
        EXPECT_EQ(cropped->width, 39);
        // At 39/40 scale the circle spans about 24.4 to 34.1 across and 4.9 to 14.6 down from the
        // top. Two clear pixels on each side make roughly 22 to 36 and 3 to 17, which fits the
        // bounds of 16 wide, 20 from the left and 20 down.
        EXPECT_LE(cropped->content.w, 16);
        EXPECT_GE(cropped->content.x, 20);
        EXPECT_LE(cropped->content.y + cropped->content.h, 20);
        // Drawn where the whole raster would be, a cropped picture shows the same pixels.
        Scene* scene = runtime.scenes().CreateScene("Pictures");
        Object* cam = scene->CreateRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 2;  // 10 px per unit
        scene->CreateRoot("Dot")->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("dot", 10);
        runtime.StepFrames(1);
        // The cache is emptied before each switch so that the picture is made anew under the
        // setting being tested.
        cache.Clear();
        cache.SetCropping(false);
        PixelBuffer whole = graphics.Capture();
        cache.Clear();
        cache.SetCropping(true);
        PixelBuffer part = graphics.Capture();
        // The circle's centre is 10 pixels from the top of a 40 pixel picture, which is y = 30
        // counted from the bottom. Without this check two blank frames would also compare equal.
        EXPECT_NE(whole.GetPixel(30, 30), whole.GetPixel(5, 5));  // the dot is drawn
        EXPECT_EQ(whole.pixels(), part.pixels());
    }
    Resources::SetDataRoot(previous);
    fs::remove_all(root);
}

}  // namespace
