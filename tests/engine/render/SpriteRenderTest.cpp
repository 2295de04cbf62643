// Sprites: sorting, blending, mirroring and turning, drawn headless and read back.
#include "engine/render/RenderFixture.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Drives the real sprite renderer from small scenes and checks colours read back from what it
// drew. A test usually adds sprites, changes their fields, then reads one point through Pixel or a
// whole picture through Capture; the screen starts 100 x 100 with 10 pixels to a unit, so world
// position 0 lands on pixel 50 and one unit moves a sample by 10. Tests of file pictures look at
// the texture cache instead: LoadCount grows with each raster made, Count tells how many are held
// now. Tables that reuse the scene destroy their objects and step a frame before the next row,
// because a leftover sprite would cover the same pixels.
class SpriteRenderTest : public RenderFixture {
protected:
    SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Texture> tex, Vec3 at = {}) {
        Object* o = scene->CreateRoot(name);
        o->transform.SetPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::FromTexture(std::move(tex), 10);  // 10 px per unit: 1 unit = 10 screen px
        return sr;
    }
    // Left half red, right half green; bottom half of the right half blue.
    static std::shared_ptr<Texture> Quadrants() {
        // Row 0 is the bottom row, so y < 5 paints the lower right blue. Both left quarters stay
        // red, which is why the turn tests sample the two right corners and only one left one.
        PixelBuffer p(10, 10, RED);
        for (int y = 0; y < 10; ++y)
            for (int x = 5; x < 10; ++x) p.SetPixel(x, y, y < 5 ? BLUE : GREEN);
        return Texture::Create(std::move(p));
    }
};

// A is added before B, so in a full tie B is the one enabled later and aOnTop is false.
struct SortCase {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aOnTop;
};

TEST_F(SpriteRenderTest, SortsByLayerThenOrderThenDepthThenEnabling) {
    // Rows set two keys against each other where they can: in the first, A has order -5 against 9
    // and still wins through its layer. Lower z is nearer the camera, so -1 covers 1.
    const SortCase cases[] = {
        {"layer wins over order", "Foreground", -5, 0, "Default", 9, 0, true},
        {"back layer stays behind", "Background", 0, -5, "Default", 0, 5, false},
        {"order in layer", "Default", 2, 0, "Default", 1, 0, true},
        {"nearer z in front", "Default", 0, -1, "Default", 0, 1, true},
        {"farther z behind", "Default", 0, 2, "Default", 0, 1, false},
        {"tie: enabled later on top", "Default", 0, 0, "Default", 0, 0, false},
        {"UI layer over Effects", "UI", 0, 0, "Effects", 0, 0, true},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* a = AddSprite("A", Solid(RED), {0, 0, c.zA});
        a->sortingLayerName = c.layerA;
        a->sortingOrder = c.orderA;
        SpriteRenderer* b = AddSprite("B", Solid(BLUE), {0, 0, c.zB});
        b->sortingLayerName = c.layerB;
        b->sortingOrder = c.orderB;
        // Both sprites sit on the screen's middle and differ only in colour, so this one pixel
        // tells which was drawn last.
        Color32 got = Pixel(50, 50);
        EXPECT_TRUE(Near(got, c.aOnTop ? RED : BLUE)) << Str(got);
        Destroy(a->object());
        Destroy(b->object());
        runtime.StepFrames(1);
    }
}

TEST_F(SpriteRenderTest, BlendsByAlphaOverTheBackground) {
    camera->backgroundColor = 0x0000FF;
    SpriteRenderer* s = AddSprite("Half", Solid(RED));
    s->SetAlpha(0.5f);
    Color32 got = Pixel(50, 50);
    // Half of red 255 gives about 128 and the other half of blue 255 about 127; the tolerance of 4
    // absorbs rounding in the blend.
    EXPECT_TRUE(Near(got, {128, 0, 127, 255}, 4)) << Str(got);
    // The colour brings its own alpha of 1, which replaces the 0.5 set above. Were the sprite
    // still half clear, blue would show through the black.
    s->SetColor(Color{0, 1, 0, 1});  // tint: red times green is black
    EXPECT_TRUE(Near(Pixel(50, 50), BLACK)) << Str(Pixel(50, 50));
    EXPECT_TRUE(Near(Pixel(10, 10), BLUE)) << "outside the sprite the background shows";
}

// One way of mirroring or turning the quadrant sprite, with the colours expected afterwards. The
// left-bottom corner is not compared.
struct TurnCase {
    const char* what;
    bool flipX, flipY;
    Vec3 scale;
    float angle;
    // Expected colours at screen points left-top, right-top, right-bottom of the 10 x 10 sprite.
    Color32 leftTop, rightTop, rightBottom;
};

TEST_F(SpriteRenderTest, MirrorsAndTurnsAboutThePivot) {
    // Corners move with the turn: after 90 degrees counter-clockwise the green right-top is at
    // left-top, the blue right-bottom at right-top and the red left-bottom at right-bottom. Two
    // mirrors on the same axis give the picture as drawn.
    const TurnCase cases[] = {
        {"as drawn", false, false, {1, 1, 1}, 0, RED, GREEN, BLUE},
        {"flipX", true, false, {1, 1, 1}, 0, GREEN, RED, RED},
        {"flipY", false, true, {1, 1, 1}, 0, RED, BLUE, GREEN},
        {"negative x scale mirrors", false, false, {-1, 1, 1}, 0, GREEN, RED, RED},
        {"flipX and negative scale cancel", true, false, {-1, 1, 1}, 0, RED, GREEN, BLUE},
        {"quarter turn counter-clockwise", false, false, {1, 1, 1}, 90, GREEN, BLUE, RED},
        {"half turn", false, false, {1, 1, 1}, 180, BLUE, RED, RED},
        {"180 about y mirrors", false, false, {1, 1, 1}, 0, GREEN, RED, RED},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TurnCase& c = cases[i];
        SCOPED_TRACE(c.what);
        SpriteRenderer* s = AddSprite("S", Quadrants());
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        s->transform().SetLocalScale(c.scale);
        // The turn about y is not in the table: it is tied to index 7, the last row. A row
        // inserted before that one would take the turn over, so this index has to move with it.
        s->transform().SetLocalEulerAngles({0, i == 7 ? 180.0f : 0.0f, c.angle});
        // One capture serves the three samples. 46 and 53 lie one pixel inside the edges and
        // mirror onto each other about the middle (46 + 53 = 45 + 54), so a flip swaps the sample
        // points exactly.
        PixelBuffer shot = graphics->Capture();
        // The sprite covers pixels 45..54 on both axes.
        EXPECT_TRUE(Near(shot.GetPixel(46, 53), c.leftTop)) << Str(shot.GetPixel(46, 53));
        EXPECT_TRUE(Near(shot.GetPixel(53, 53), c.rightTop)) << Str(shot.GetPixel(53, 53));
        EXPECT_TRUE(Near(shot.GetPixel(53, 46), c.rightBottom)) << Str(shot.GetPixel(53, 46));
        Destroy(s->object());
        runtime.StepFrames(1);
    }
}

TEST_F(SpriteRenderTest, PivotPlacesTheSprite) {
    SpriteRenderer* s = AddSprite("S", Solid(RED), {0, 0, 0});
    // From the screen's middle the sprite now reaches right and up, so (55, 55) is covered while
    // (45, 45), left of and below the pivot, keeps the background.
    s->sprite.pivot = {0, 0};  // bottom-left corner at the origin
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(shot.GetPixel(55, 55), RED));
    EXPECT_TRUE(Near(shot.GetPixel(45, 45), BLACK));
}

TEST_F(SpriteRenderTest, ATextureReleasingItsPixelsKeepsDrawingFromTheRenderersCopy) {
    std::shared_ptr<Texture> tex = Quadrants();
    // This is only a request: the pixels go when a frame has uploaded them. It stays in force for
    // pixels set later, as the second release below shows.
    tex->ReleasePixelsOnceUploaded();
    EXPECT_FALSE(tex->pixelsReleased());  // nothing uploaded yet
    AddSprite("Q", tex);
    // The sprite starts at pixel 45, so these are texture points (3, 5) in the red half and (7, 3)
    // in the blue quarter. Reading them draws the sprite, which uploads the texture.
    const Color32 red = Pixel(48, 50), blue = Pixel(52, 48);
    EXPECT_TRUE(Near(red, RED)) << Str(red);
    EXPECT_TRUE(Near(blue, BLUE)) << Str(blue);
    EXPECT_TRUE(tex->pixelsReleased());
    EXPECT_TRUE(tex->pixels().empty());
    // The size outlives the pixels, so a sprite can still be measured after the release.
    EXPECT_EQ(tex->width(), 10);
    EXPECT_EQ(tex->height(), 10);
    // Drawn again from the renderer's copy; new pixels are uploaded and released again.
    EXPECT_TRUE(Near(Pixel(48, 50), RED));
    tex->SetPixels(PixelBuffer(10, 10, GREEN));
    EXPECT_FALSE(tex->pixelsReleased());
    EXPECT_TRUE(Near(Pixel(48, 50), GREEN));
    EXPECT_TRUE(tex->pixelsReleased());
    // A new renderer cannot have them: the sprite is not drawn, and the log says why once.
    engine::LogCapture log;
    // Resizing replaces the renderer, and the uploaded copy goes with the old one. The middle
    // moves to x = 60 and the sprite would span 55 to 64, so (58, 50) would be green if it were
    // still drawn.
    display->Resize(120, 100);
    EXPECT_TRUE(Near(Pixel(58, 50), BLACK));
    // Drawn once more only to show that the message is not repeated.
    Pixel(58, 50);
    EXPECT_EQ(log.Count("[Texture::Get] A 10x10 picture released its pixels to a renderer that is gone; it is not drawn"), 1);
}

TEST_F(SpriteRenderTest, SvgIsRasterisedAtTheDrawnSizeAndCached) {
    Object* o = scene->CreateRoot("Heart");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromPath("showcase/heart_badge");  // 300 px at 100 px per unit
    EXPECT_FLOAT_EQ(sr->sprite.NativeSize().x, 3.0f);
    EXPECT_NEAR(sr->WorldSize().x, 3.0f, 1e-4f);
    graphics->RenderFrame();
    // The second frame asks for the same width, so it must find the raster made by the first.
    graphics->RenderFrame();
    EXPECT_EQ(graphics->textures().LoadCount(), 1) << "a steady sprite is rasterised once";
    Color32 centre = Pixel(50, 50);
    EXPECT_GT(centre.r, 200) << "the picture is drawn in the middle: " << Str(centre);
    // The drawn width goes from 3 units, 30 pixels, to 60 pixels, so the first raster no longer
    // fits.
    o->transform.SetLocalScale({2, 2, 1});
    graphics->RenderFrame();
    EXPECT_EQ(graphics->textures().LoadCount(), 2) << "a new size makes a new raster";
    EXPECT_EQ(graphics->textures().Count(), 1u) << "and replaces the one not drawn any more";

    // A second sprite of the same picture at another size keeps both rasters while both draw.
    Object* twin = scene->CreateRoot("Twin");
    // The twin has scale 1 and needs about 30 pixels while the first heart needs 60, so neither
    // raster can serve for both.
    twin->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("showcase/heart_badge");
    graphics->RenderFrame();
    EXPECT_EQ(graphics->textures().Count(), 2u);
    engine::Destroy(twin);
    runtime.StepFrames(1);
    // Unloading goes by what the last frame drew. Without this frame the twin's raster would still
    // count as in use and would be kept.
    graphics->RenderFrame();
    runtime.scenes().UnloadUnusedAssets();
    runtime.StepFrames(1);
    EXPECT_EQ(graphics->textures().Count(), 1u) << "the raster not drawn last frame is released";
}

TEST_F(SpriteRenderTest, AScaleAnimationHoldsOneRasterOfAPictureNotOnePerStep) {
    Object* o = scene->CreateRoot("Heart");
    o->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("showcase/heart_badge");
    for (int i = 0; i <= 20; ++i) {
        // The scale runs from 0.5 to 2.5, about 15 to 75 pixels of width. Rasters are made along
        // the way, but a replaced one must not pile up beside the new one.
        float s = 0.5f + 0.1f * i;  // over two octaves of growth, frame by frame
        o->transform.SetLocalScale({s, s, 1});
        graphics->RenderFrame();
    }
    EXPECT_GT(graphics->textures().LoadCount(), 5) << "it stays sharp as it grows";
    EXPECT_EQ(graphics->textures().Count(), 1u);
}

// Frames remember the renderers' layers and order; a change made between frames shows in the next.
TEST_F(SpriteRenderTest, ALayerOrOrderChangedBetweenFramesReordersTheNextFrame) {
    SpriteRenderer* a = AddSprite("A", Solid(RED), {0, 0, 0});
    SpriteRenderer* b = AddSprite("B", Solid(BLUE), {0, 0, 0});
    EXPECT_TRUE(Near(Pixel(50, 50), BLUE)) << "enabled later on top";
    a->sortingLayerName = "Foreground";
    EXPECT_TRUE(Near(Pixel(50, 50), RED)) << "moved to a front layer";
    // Returning to the layer does not count as being enabled again: A keeps its earlier place in
    // the tie and B covers it.
    a->sortingLayerName = "Default";
    EXPECT_TRUE(Near(Pixel(50, 50), BLUE)) << "back in its layer";
    b->sortingOrder = -1;
    EXPECT_TRUE(Near(Pixel(50, 50), RED)) << "the other one ordered behind";
}

TEST_F(SpriteRenderTest, APictureWhollyOffScreenIsNeitherDrawnNorRasterised) {
    Object* o = scene->CreateRoot("Heart");
    o->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("showcase/heart_badge");
    // The view reaches from -5 to 5 units and the picture would span 38.5 to 41.5. Its raster is
    // first made in the frame that shows it.
    o->transform.SetPosition({40, 0, 0});  // 3 units wide, far right of the view
    graphics->RenderFrame();
    EXPECT_EQ(graphics->textures().LoadCount(), 0);
    o->transform.SetPosition({0, 0, 0});
    graphics->RenderFrame();
    EXPECT_EQ(graphics->textures().LoadCount(), 1);
}

TEST_F(SpriteRenderTest, ChangingSizeUsesStepsOfRasters) {
    EXPECT_EQ(TextureCache::RasterWidth(100.2f, false), 100);
    // With true, widths are rounded up to a shared step: 101 and 103 get one raster at least 103
    // wide and at most a tenth wider. With false, as above, 100.2 just becomes 100.
    int a = TextureCache::RasterWidth(101, true), b = TextureCache::RasterWidth(103, true);
    EXPECT_EQ(a, b) << "sizes within one step share a raster";
    EXPECT_GE(a, 103);
    EXPECT_LE(a, 103 * 1.1f);
}

TEST_F(SpriteRenderTest, MissingPictureLogsOnceAndDrawsNothing) {
    LogCapture log;
    Object* o = scene->CreateRoot("Missing");
    o->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("showcase/no_such_picture");
    graphics->RenderFrame();
    // The same missing picture is asked for again, so a message per frame would be counted twice.
    graphics->RenderFrame();
    EXPECT_TRUE(Near(Pixel(50, 50), BLACK));
    EXPECT_LE(log.Count("no_such_picture"), 1);
}

TEST_F(SpriteRenderTest, CamerasDrawTheirOwnSceneAndTheMainCameraTheRest) {
    AddSprite("InTest", Solid(RED), {-2, 0, 0});
    Scene* other = runtime.scenes().CreateScene("Other");
    Object* o = other->CreateRoot("InOther");
    o->transform.SetPosition({2, 0, 0});
    o->AddComponent<SpriteRenderer>()->sprite = Sprite::FromTexture(Solid(GREEN), 10);
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(shot.GetPixel(30, 50), RED));
    EXPECT_TRUE(Near(shot.GetPixel(70, 50), GREEN)) << "a scene without a camera is drawn by the main camera";
    Object* cam2 = other->CreateRoot("Camera2");
    auto* c2 = cam2->AddComponent<Camera>();
    // The greater depth draws this camera after the main one, over its finished picture.
    c2->depth = 1;
    // Clearing here would wipe the red sprite the main camera has just drawn at (30, 50).
    c2->clearBackground = false;
    // The same half height of 5 units as the main view, so 10 pixels stay one unit in both.
    c2->orthographicSize = 5;
    cam2->transform.SetPosition({2, 0, 0});  // its scene's sprite now sits in the middle
    shot = graphics->Capture();
    EXPECT_TRUE(Near(shot.GetPixel(50, 50), GREEN));
    EXPECT_TRUE(Near(shot.GetPixel(30, 50), RED)) << "the first camera still shows its scene";
    EXPECT_TRUE(Near(shot.GetPixel(70, 50), BLACK)) << "the main camera no longer draws the other scene";
}

}  // namespace

namespace {

TEST_F(SpriteRenderTest, ResizingTheSurfaceKeepsEverythingDrawing) {
    AddSprite("Solid", Solid(RED), {-2, 0, 0});
    Object* o = scene->CreateRoot("Svg");
    o->transform.SetPosition({2, 0, 0});
    o->AddComponent<SpriteRenderer>()->sprite = Sprite::FromPath("showcase/heart_badge");
    graphics->RenderFrame();
    display->Resize(200, 100);
    // Half the height stays 5 units over 100 pixels, so the scale is unchanged and only the middle
    // moves, to x = 100. The sprites at -2 and 2 land on 80 and 120.
    camera->orthographicSize = 5;
    PixelBuffer shot = graphics->Capture();
    // Stops the test if the width is wrong, since x = 120 lies outside a picture of the old size.
    ASSERT_EQ(shot.width(), 200);
    EXPECT_EQ(runtime.screenWidth(), 200) << "the runtime follows the display's size";
    EXPECT_TRUE(Near(shot.GetPixel(80, 50), RED)) << "run-time textures are uploaded to the new renderer";
    EXPECT_GT(shot.GetPixel(120, 50).r, 200) << "file pictures are loaded again";
}

}  // namespace
