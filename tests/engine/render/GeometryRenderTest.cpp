// Meshes, lines, particles and pixel buffers.
#include "engine/render/RenderFixture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

using GeometryRenderTest = RenderFixture;

// Bottom half yellow, top half blue; the right half of the top is green.
std::shared_ptr<Texture> Banded(int w = 20, int h = 20) {
    // Row 0 is the bottom. In the default size rows 0 to 9 stay yellow, and in rows 10 to 19
    // columns 0 to 9 turn blue and the rest green. A picture flipped upside down or mirrored
    // therefore shows a wrong colour.
    PixelBuffer p(w, h, YELLOW);
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x) p.SetPixel(x, y, x < w / 2 ? BLUE : GREEN);
    return Texture::Create(std::move(p));
}

// A rectangle of the picture, given by its bottom-left and top-right uv corners, and the one
// colour that Banded() holds inside it.
struct UvCase {
    const char* what;
    Vec2 lo, hi;
    Color32 expected;
};

TEST_F(GeometryRenderTest, MeshShowsThePartOfThePictureItsUvsSelect) {
    const UvCase cases[] = {
        {"bottom half (v = 0 is the bottom)", {0, 0}, {1, 0.5f}, YELLOW},
        {"top left quarter", {0, 0.5f}, {0.5f, 1}, BLUE},
        {"top right quarter", {0.5f, 0.5f}, {1, 1}, GREEN},
    };
    for (const UvCase& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = scene->CreateRoot("Piece");
        auto* mr = o->AddComponent<MeshRenderer>();
        // The quad is 4 units wide, so it covers pixels 30 to 70. The samples at 33 and 66 lie
        // just inside its edges, and the one at 85 well outside.
        mr->mesh = Mesh::Quad(4, 4);
        // Vertex order bottom-left, top-right, bottom-right, top-left.
        mr->mesh.uv = {c.lo, c.hi, {c.hi.x, c.lo.y}, {c.lo.x, c.hi.y}};
        mr->sprite = Sprite::FromTexture(Banded());
        PixelBuffer shot = graphics->Capture();
        for (Vec2 p : {Vec2{33, 33}, Vec2{66, 66}, Vec2{50, 50}, Vec2{33, 66}}) {
            Color32 got = shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_TRUE(Near(got, c.expected, 8)) << p.x << "," << p.y << " " << Str(got);
        }
        EXPECT_TRUE(Near(shot.GetPixel(85, 50), BLACK)) << "nothing outside the quad";
        // The step after Destroy lets the piece go before the next case puts its own in the same
        // place.
        Destroy(o);
        runtime.StepFrames(1);
    }
}

TEST_F(GeometryRenderTest, ALargeTexturedMeshIsDrawnWhole) {
    // The software renderer overflows on textured triangles of about 800 pixels and more; the
    // mesh is drawn in smaller triangles, so a board-sized picture shows whole.
    Open(1600, 1200);
    Object* o = scene->CreateRoot("Board");
    auto* mr = o->AddComponent<MeshRenderer>();
    mr->mesh = Mesh::Quad(140, 105);  // 10 pixels a unit: 1400 x 1050
    mr->sprite = Sprite::FromTexture(Banded(1024, 768));
    PixelBuffer shot = graphics->Capture();
    // The board covers x 100 to 1500 and y 75 to 1125, so the four outer samples lie well inside
    // its corners. The fifth, at the centre, falls where the colour bands meet, so this loop
    // checks just that no sample is black.
    for (Vec2 p : {Vec2{150, 150}, Vec2{1450, 150}, Vec2{150, 1050}, Vec2{1450, 1050}, Vec2{800, 600}}) {
        Color32 got = shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_FALSE(Near(got, BLACK)) << p.x << "," << p.y << " " << Str(got);
    }
    // Yellow at the bottom, blue at the top left and green at the top right show that the smaller
    // triangles carry the right part of the picture, and not merely some of it.
    EXPECT_TRUE(Near(shot.GetPixel(150, 150), YELLOW));
    EXPECT_TRUE(Near(shot.GetPixel(150, 1050), BLUE));
    EXPECT_TRUE(Near(shot.GetPixel(1450, 1050), GREEN));
}

// With no sprite set, the mesh takes its colour from its vertices alone, one colour for each of
// the four.
TEST_F(GeometryRenderTest, MeshVertexColoursAndTransform) {
    Object* o = scene->CreateRoot("Band");
    o->transform.SetPosition({2, 0, 0});
    auto* mr = o->AddComponent<MeshRenderer>();
    mr->mesh = Mesh::Quad(2, 2);
    mr->mesh.colors = {Color::FromHex(0xFF0000), Color::FromHex(0xFF0000), Color::FromHex(0xFF0000), Color::FromHex(0xFF0000)};
    PixelBuffer shot = graphics->Capture();
    // The quad is 2 units wide and centred at x = 2, so it covers pixels 60 to 80. The screen
    // centre stays black, which shows that the object's position was applied.
    EXPECT_TRUE(Near(shot.GetPixel(70, 50), RED));
    EXPECT_TRUE(Near(shot.GetPixel(50, 50), BLACK));
}

TEST_F(GeometryRenderTest, PolylineCoversItsPathWithItsWidth) {
    Object* o = scene->CreateRoot("Line");
    auto* line = o->AddComponent<LineRenderer>();
    // In pixels the path runs from (20, 20) to (80, 20) and then up to (80, 80), with 5 pixels of
    // line on either side.
    line->points = {{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}};
    line->startWidth = line->endWidth = 1;  // 10 pixels
    line->SetColor(Color::FromHex(0x00FF00));
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(shot.GetPixel(50, 20), GREEN)) << "on the first segment";
    EXPECT_TRUE(Near(shot.GetPixel(50, 24), GREEN)) << "within half the width";
    EXPECT_TRUE(Near(shot.GetPixel(50, 27), BLACK)) << "beyond half the width";
    EXPECT_TRUE(Near(shot.GetPixel(80, 50), GREEN)) << "on the second segment";
    // This point lies past the end of both straight segments, about 2.8 pixels from the corner at
    // (80, 20). The joint between them has to fill it.
    EXPECT_TRUE(Near(shot.GetPixel(82, 18), GREEN)) << "the corner is filled round";
    EXPECT_TRUE(Near(shot.GetPixel(85, 14), BLACK)) << "but not square";
    EXPECT_TRUE(Near(shot.GetPixel(50, 50), BLACK));
}

// One point makes no segment, so the line has to be drawn as a dot as wide as the line itself.
TEST_F(GeometryRenderTest, SinglePointLineIsADot) {
    Object* o = scene->CreateRoot("Dot");
    auto* line = o->AddComponent<LineRenderer>();
    line->points = {{0, 0, 0}};
    line->startWidth = line->endWidth = 1;
    line->SetColor(Color::FromHex(0xFF0000));
    EXPECT_TRUE(Near(Pixel(50, 50), RED));
}

TEST_F(GeometryRenderTest, TrailKeepsPointsForItsTime) {
    Object* o = scene->CreateRoot("Comet");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    // Twenty frames of 1/60 s take a third of a second, less than the trail's half second, so no
    // point is old enough to expire while the object moves.
    for (int i = 0; i < 20; ++i) {
        o->transform.SetPosition({-4 + i * 0.3f, 0, 0});
        runtime.StepFrames(1);
    }
    int live = trail->positionCount();
    EXPECT_GE(live, 28 / 2);  // about 0.5 s of 1/60 s frames, each point 0.3 apart
    EXPECT_LE(live, 32);
    // Forty frames are about 0.67 s, longer than the trail's time, so every point left by the
    // movement has expired. At most one may remain where the object stands.
    runtime.StepFrames(40);  // standing still: old points expire
    EXPECT_LE(trail->positionCount(), 1);
}

TEST_F(GeometryRenderTest, ParticlesBurstLiveAndStop) {
    Object* o = scene->CreateRoot("Confetti");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->SetSeed(3);
    // With no steady emission, each particle counted below comes from a burst.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 12}, {0.5f, 5}};
    ps->startLifetimeMin = ps->startLifetimeMax = 1;
    ps->loop = false;
    ps->duration = 1;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12) << "the burst at time 0 comes at once";
    // 31 frames are about 0.52 s, just past the second burst, and the first 12 are still alive: 12
    // + 5 = 17.
    runtime.StepFrames(31);
    EXPECT_EQ(ps->particleCount(), 17) << "the second burst at 0.5 s";
    // Now about 1.18 s have passed. The first burst lived until 1 s and the second lives until
    // about 1.5 s, so 5 remain. Playing ended with the cycle at 1 s, though particles are still
    // alive.
    runtime.StepFrames(40);
    EXPECT_EQ(ps->particleCount(), 5) << "the first ones died after their lifetime";
    EXPECT_FALSE(ps->isPlaying()) << "a cycle without loop ends";
    // At about 2.2 s the second burst has died too, and with looping off nothing replaced it.
    runtime.StepFrames(60);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(GeometryRenderTest, ParticlesEmitAtTheirRateUpToTheMaximum) {
    Object* o = scene->CreateRoot("Spray");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    // A lifetime of 10 s outlasts the 2 s of this test, so no particle dies and the count equals
    // the number emitted.
    ps->startLifetimeMin = ps->startLifetimeMax = 10;
    runtime.StepFrames(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // Another second at this rate would bring the count to about 60, so a result of 40 shows the
    // cap at work.
    ps->maxParticles = 40;
    runtime.StepFrames(60);
    EXPECT_EQ(ps->particleCount(), 40);
    // Passing true also removes the living particles at once, without waiting for a frame.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(GeometryRenderTest, ParticlesFallWithGravityAndAreDrawn) {
    Object* o = scene->CreateRoot("Drops");
    auto* ps = o->AddComponent<ParticleSystem>();
    // No rate and no start speed: the one particle comes from Emit(1), and gravity alone moves it.
    ps->rateOverTime = 0;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startSizeMin = ps->startSizeMax = 1;
    ps->startColors = {Color::FromHex(0xFF0000)};
    ps->gravity = {0, -8};
    ps->startLifetimeMin = ps->startLifetimeMax = 5;
    ps->Emit(1);
    EXPECT_TRUE(Near(Pixel(50, 50), RED));
    runtime.StepFrames(30);  // 0.5 s: fell about 1 unit
    PixelBuffer shot = graphics->Capture();
    // Falling from rest for 0.5 s covers 0.5 * 8 * 0.25 = 1 unit, or 10 pixels, which takes the
    // centre from 50 to 40. The particle is 10 pixels across, so a small difference in how the
    // motion is summed still leaves it over this pixel.
    EXPECT_TRUE(Near(shot.GetPixel(50, 40), RED));
    EXPECT_TRUE(Near(shot.GetPixel(50, 56), BLACK));
}

// The sizes fall on both sides of the mapping limit. At 4 bytes a pixel, 1024 x 768 is about 3 MB,
// while 2048 x 1536 and 2049 x 1023 take about 12 and 8 MB.
TEST(PixelBufferTest, NewPicturesHoldTheirFillAtEverySizeAndCopyWhole) {
    // Small ones come from the heap, large ones (4 MB on) are mapped on their own.
    for (auto [w, h] : {std::pair{3, 2}, {1024, 768}, {2048, 1536}, {2049, 1023}}) {
        PixelBuffer clear(w, h), red(w, h, RED);
        ASSERT_EQ(clear.pixels().size(), static_cast<size_t>(w) * h);
        EXPECT_TRUE(std::all_of(clear.pixels().begin(), clear.pixels().end(), [](Color32 c) { return c == Color32{}; })) << w << "x" << h;
        EXPECT_TRUE(std::all_of(red.pixels().begin(), red.pixels().end(), [](Color32 c) { return c == RED; })) << w << "x" << h;
        // Writing the very last pixel shows that the storage reaches the end, and finding it in
        // the copy shows that the copy does too.
        clear.SetPixel(w - 1, h - 1, BLUE);
        PixelBuffer copy = clear;
        EXPECT_EQ(copy.GetPixel(w - 1, h - 1), BLUE);
        EXPECT_EQ(copy.GetPixel(0, 0), Color32{});
        // Assigns over a buffer that already holds pixels, where the copy above was built from
        // nothing. The old contents must be replaced completely.
        copy = red;
        EXPECT_EQ(copy.pixels(), red.pixels());
    }
}

TEST(PixelBufferTest, TurnsCounterClockwiseByQuarterTurns) {
    // 3 x 2: bottom row a b c, top row d e f.
    PixelBuffer p(3, 2);
    Color32 a{1, 0, 0, 255}, b{2, 0, 0, 255}, c{3, 0, 0, 255}, d{4, 0, 0, 255}, e{5, 0, 0, 255}, f{6, 0, 0, 255};
    p.SetPixel(0, 0, a), p.SetPixel(1, 0, b), p.SetPixel(2, 0, c), p.SetPixel(0, 1, d), p.SetPixel(1, 1, e), p.SetPixel(2, 1, f);
    // A quarter turn swaps the sides and moves pixel (x, y) to (height - 1 - y, x). So a at (0, 0)
    // goes to (1, 0), and c at (2, 0) goes to (1, 2).
    PixelBuffer q = p.Rotated(90);
    ASSERT_EQ(q.width(), 2);
    ASSERT_EQ(q.height(), 3);
    // A left-pointing arrow turned a quarter counter-clockwise points down: the left column is now the bottom row.
    EXPECT_EQ(q.GetPixel(0, 0), d);
    EXPECT_EQ(q.GetPixel(1, 0), a);
    EXPECT_EQ(q.GetPixel(1, 2), c);
    // Three quarter turns move (x, y) to (y, width - 1 - x), which takes c from (2, 0) to (0, 0).
    PixelBuffer r = p.Rotated(270);
    EXPECT_EQ(r.GetPixel(0, 0), c);
    EXPECT_EQ(r.GetPixel(1, 2), d);
    PixelBuffer h = p.Rotated(180);
    EXPECT_EQ(h.GetPixel(0, 0), f);
    EXPECT_EQ(h.GetPixel(2, 1), a);
    EXPECT_EQ(p.Rotated(360).pixels(), p.pixels());
    EXPECT_EQ(p.Rotated(90).Rotated(270).pixels(), p.pixels());
}

TEST(PixelBufferTest, ResizesWithBilinearFiltering) {
    PixelBuffer p(2, 1);
    p.SetPixel(0, 0, {0, 0, 0, 255});
    p.SetPixel(1, 0, {200, 200, 200, 255});
    // Each new pixel samples at its centre: pixel 1 falls at 1.5 * 2 / 4 - 0.5 = 0.25 between the
    // two sources, giving 50, and pixel 2 at 0.75, giving 150. The outer pixels fall beyond the
    // source centres and take the edge values.
    PixelBuffer q = p.Resized(4, 1);
    EXPECT_EQ(q.GetPixel(0, 0).r, 0);
    EXPECT_EQ(q.GetPixel(1, 0).r, 50);
    EXPECT_EQ(q.GetPixel(2, 0).r, 150);
    EXPECT_EQ(q.GetPixel(3, 0).r, 200);
    // Averaging equal pixels must give the same value back, alpha included, with no drift from
    // rounding.
    PixelBuffer solid = PixelBuffer(8, 8, {10, 20, 30, 40}).Resized(3, 5);
    for (const Color32& c : solid.pixels()) EXPECT_EQ(c, (Color32{10, 20, 30, 40}));
}

TEST(PixelBufferTest, PngRoundTripKeepsEveryPixelAndTheBottomLeftOrigin) {
    PixelBuffer p(5, 3, {0, 0, 0, 0});
    // Marks two opposite corners, so a flip in either direction would show after the round trip.
    // The second is half transparent, and its blue must still come back as 255.
    p.SetPixel(0, 0, {255, 0, 0, 255});
    p.SetPixel(4, 2, {0, 0, 255, 128});
    std::vector<uint8_t> png = p.EncodePng();
    // The PNG signature alone is 8 bytes, so more than that must be there. The check also guards
    // the index read that follows.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = PixelBuffer::DecodePng(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), p.pixels());
    EXPECT_FALSE(PixelBuffer::DecodePng({1, 2, 3}));
    EXPECT_EQ(p.GetPixel(-1, 0), (Color32{})) << "reads outside are clear";
}

TEST(PixelBufferTest, LoadsShippedPicturesAtARequestedWidth) {
    Resources::SetDataRoot(TestDataRoot());
    auto own = PixelBuffer::Load("showcase/star");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width(), 64);
    auto big = PixelBuffer::Load("showcase/star", 128);
    // A requested width scales the height along with it: 64 doubled to 128 doubles the other side
    // as well.
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width(), 128);
    EXPECT_EQ(big->height(), 128);
    EXPECT_EQ(big->GetPixel(0, 0).a, 0) << "the corner is transparent";
    EXPECT_EQ(big->GetPixel(64, 64).a, 255) << "the middle of the star is opaque";
    // The capture has to exist before the failing load, or the message would go by unseen.
    LogCapture log;
    EXPECT_FALSE(PixelBuffer::Load("showcase/none"));
    EXPECT_TRUE(log.Contains("[PixelBuffer::Load] Picture not found: showcase/none"));
}

TEST_F(GeometryRenderTest, ScreenshotWritesThePixelsOnScreen) {
    camera->backgroundColor = 0x336699;
    std::string file = (std::filesystem::temp_directory_path() / "rh_render_test_shot.png").string();
    ASSERT_TRUE(graphics->SaveScreenshot(file));
    // SDL_image reads the file back, so the check doesn't rest on PixelBuffer's own PNG decoder.
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_TRUE(s);
    auto back = PixelBuffer::FromSurface(s);
    // The surface is freed before the assertions, which can leave the test early. The buffer is
    // read after this, so it must hold its own pixels.
    SDL_FreeSurface(s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 100);
    EXPECT_TRUE(Near(back->GetPixel(10, 90), {0x33, 0x66, 0x99, 255}));
    std::remove(file.c_str());
}

}  // namespace

namespace {

// Both strokes cover the screen centre and differ in z by 0.01. Drawn in the order they were
// added, red would end on top, so green there shows that the depth of the points decides.
TEST_F(GeometryRenderTest, WorldLinesSortByTheDepthOfTheirPoints) {
    // Two strokes under one container: the later one was drawn 0.01 nearer the camera.
    Object* container = scene->CreateRoot("Container");
    auto stroke = [&](const char* name, float z, uint32_t colour) {
        auto* line = container->CreateChild(name)->AddComponent<LineRenderer>();
        // The depth goes into the points and not into the object's transform, so sorting by the
        // object's position alone could not tell the two strokes apart.
        line->points = {{-2, 0, z}, {2, 0, z}};
        line->startWidth = line->endWidth = 1;
        line->SetColor(Color::FromHex(colour));
        return line;
    };
    stroke("Near", 18.99f, 0x00FF00);
    stroke("Far", 19.0f, 0xFF0000);  // enabled later, but farther
    EXPECT_TRUE(Near(Pixel(50, 50), GREEN));
}

}  // namespace
