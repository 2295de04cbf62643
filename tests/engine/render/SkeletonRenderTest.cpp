// Rigs on screen: the small test character drawn in the world and in the interface, read back
// pixel by pixel where its attachments must lie, mirrored, turned, sorted and faded.
#include "engine/render/RenderFixture.h"

#include <vector>

#include "../SourceDir.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr Color32 SKIN{0xf2, 0xc2, 0x9b, 255};
constexpr Color32 SHIRT{0xf7, 0xf3, 0xe8, 255};
constexpr Color32 TROUSERS{0x3d, 0x5a, 0x80, 255};

// What lies where on the test character (rig units, origin between the feet, y up): the
// pictures covering the point, back to front, as authored and mirrored.
struct Probe {
    const char* what;
    Vec2 at;
    std::vector<Color32> plain;
    std::vector<Color32> mirrored;
};
const Probe PROBES[] = {
    {"forehead", {0, 3.55f}, {SKIN}, {SKIN}},
    {"shirt middle", {0, 1.8f}, {SHIRT}, {SHIRT}},
    {"left trouser leg", {-0.22f, 0.58f}, {TROUSERS}, {TROUSERS}},
    {"left arm, drawn in front of the shirt", {-0.5f, 1.9f}, {SHIRT, SKIN}, {SKIN, SHIRT}},
    {"right arm, behind the shirt", {0.5f, 1.9f}, {SKIN, SHIRT}, {SHIRT, SKIN}},
    {"right arm's outer edge beside the shirt", {0.66f, 1.9f}, {SKIN}, {SKIN}},
    {"left of the character", {-1.2f, 1.2f}, {}, {}},
    {"above the head", {0, 4.4f}, {}, {}},
};

Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// The pictures blended one after the other over `background`, each at `alpha`.
Color32 Layered(Color32 background, const std::vector<Color32>& layers, float alpha) {
    for (Color32 c : layers) background = Mix(background, c, alpha);
    return background;
}

// 300 x 300 pixels, 60 pixels per rig unit; the character's origin is 150 px from the left and
// 24 px from the bottom, in the world and in the interface alike.
class SkeletonRenderTest : public RenderFixture {
protected:
    static constexpr float PIXELS_PER_UNIT = 60;
    static constexpr Vec2 ORIGIN{150, 24};

    void SetUp() override {
        Open(300, 300);
        camera->orthographicSize = 2.5f;  // 300 / 5 = 60 px per unit
        camera->transform().SetPosition({0, 2.1f, 0});
        Resources::SetDataRoot(SourceDir() + "/tests/data/rig");  // art/test_rig/*.svg
        data = SkeletonData::LoadFile(SourceDir() + "/tests/data/rig/test_rig.json");
        ASSERT_TRUE(data);
    }
    void TearDown() override { Resources::SetDataRoot(TestDataRoot()); }

    SkeletonAnimation* AddCharacter(const char* name = "Character") {
        Object* o = scene->CreateRoot(name);
        auto* anim = o->AddComponent<SkeletonAnimation>(data);
        o->AddComponent<SkeletonRenderer>();
        return anim;
    }
    // The interface form: a canvas with `background` filling it, then a group at `alpha`
    // holding the rig at the same screen place as the world one.
    SkeletonGraphic* AddInterfaceCharacter(float alpha, Color background) {
        Object* canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        Object* bg = canvas->CreateChild("Background");
        bg->AddComponent<RectTransform>()->Stretch();
        bg->AddComponent<Image>()->color = background;
        Object* group = canvas->CreateChild("Group");
        group->AddComponent<RectTransform>()->Stretch();
        group->AddComponent<CanvasGroup>()->alpha = alpha;
        Object* holder = group->CreateChild("Badge");
        auto* rt = holder->AddComponent<RectTransform>();
        const float unitsPerPixel = Canvas::REFERENCE_HEIGHT / 300;
        rt->SetAnchor({0, 0});
        rt->sizeDelta = {10, 10};
        rt->SetAnchoredPosition(ORIGIN * unitsPerPixel);
        auto* graphic = holder->AddComponent<SkeletonGraphic>(data);
        graphic->pixelsPerUnit = PIXELS_PER_UNIT * unitsPerPixel;
        return graphic;
    }
    static Vec2 ScreenOf(Vec2 rigPoint) { return ORIGIN + rigPoint * PIXELS_PER_UNIT; }
    Color32 At(const PixelBuffer& shot, Vec2 rigPoint) {
        Vec2 p = ScreenOf(rigPoint);
        return shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::shared_ptr<const SkeletonData> data;
    LogCapture log;
};

TEST_F(SkeletonRenderTest, WorldRigDrawsItsAttachmentsWhereTheyBelongAndMirrored) {
    SkeletonAnimation* anim = AddCharacter();
    for (bool mirrored : {false, true}) {
        anim->SetFlipX(mirrored);
        anim->skeleton().UpdateWorldTransform();
        PixelBuffer shot = graphics->Capture();
        for (const Probe& p : PROBES) {
            SCOPED_TRACE(::testing::Message() << p.what << (mirrored ? " (mirrored)" : ""));
            Color32 got = At(shot, p.at);
            EXPECT_TRUE(Near(got, Layered(BLACK, mirrored ? p.mirrored : p.plain, 1), 6)) << Str(got);
        }
    }
    EXPECT_FALSE(log.Contains("Picture not found"));
}

TEST_F(SkeletonRenderTest, TurnedBonesTurnTheirPictures) {
    SkeletonAnimation* anim = AddCharacter();
    // The left arm hangs from its shoulder at (-0.58, 2.33); a quarter turn clockwise lifts it
    // out to the left, level with the shoulder.
    anim->skeleton().FindBone("arm_l")->rotation = -90;
    anim->skeleton().UpdateWorldTransform();
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(At(shot, {-1.0f, 2.33f}), SKIN, 6)) << Str(At(shot, {-1.0f, 2.33f}));
    EXPECT_TRUE(Near(At(shot, {-0.5f, 1.9f}), SHIRT, 6)) << "the arm is no longer in front of the shirt";
    EXPECT_TRUE(Near(At(shot, {-1.0f, 2.55f}), BLACK, 6)) << "a turned arm keeps its width";
}

TEST_F(SkeletonRenderTest, RigsSortWithSpritesByLayerOrderAndDepth) {
    struct Case {
        const char* what;
        const char* rigLayer;
        int rigOrder;
        float rigZ;
        const char* spriteLayer;
        int spriteOrder;
        bool rigInFront;
    };
    const Case cases[] = {
        {"a later layer wins", "Characters", 0, 0, "Default", 5, true},
        {"an earlier layer loses", "Background", 9, 0, "Default", 0, false},
        {"order within the layer", "Default", 1, 0, "Default", 2, false},
        {"nearer depth in front", "Default", 0, -1, "Default", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* anim = AddCharacter();
        auto* rig = anim->object()->GetComponent<SkeletonRenderer>();
        rig->sortingLayerName = c.rigLayer;
        rig->sortingOrder = c.rigOrder;
        anim->object()->transform.SetPosition({0, 0, c.rigZ});
        Object* wall = scene->CreateRoot("Wall");
        auto* sprite = wall->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::FromTexture(Solid(RED, 20, 20), 10);  // 2 x 2 units over the shirt
        sprite->sortingLayerName = c.spriteLayer;
        sprite->sortingOrder = c.spriteOrder;
        wall->transform.SetPosition({0, 1.8f, 0});
        Color32 got = At(graphics->Capture(), {0, 1.8f});
        EXPECT_TRUE(Near(got, c.rigInFront ? SHIRT : RED, 6)) << Str(got);
        Destroy(anim->object());
        Destroy(wall);
        runtime.StepFrames(1);
    }
}

TEST_F(SkeletonRenderTest, RendererTintAndAnimationPoseApply) {
    SkeletonAnimation* anim = AddCharacter();
    anim->object()->GetComponent<SkeletonRenderer>()->SetAlpha(0.5f);
    Color32 got = At(graphics->Capture(), {0, 1.8f});
    EXPECT_TRUE(Near(got, Mix(BLACK, SHIRT, 0.5f), 6)) << Str(got);
    // The pose the animation state gives on the game clock is what is drawn: a quarter of the
    // way into "wave" the left arm is raised over the head's side.
    anim->object()->GetComponent<SkeletonRenderer>()->SetAlpha(1);
    anim->state().SetAnimation(0, "wave", false);
    runtime.StepFrames(15);
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(At(shot, {-0.5f, 1.9f}), SHIRT, 6)) << Str(At(shot, {-0.5f, 1.9f}));
    EXPECT_TRUE(Near(At(shot, {-0.8f, 2.7f}), SKIN, 6)) << Str(At(shot, {-0.8f, 2.7f}));
}

TEST_F(SkeletonRenderTest, InterfaceRigDrawsInHierarchyOrderWithGroupOpacity) {
    const Color background = Color::FromHex(0x2040c0);
    const Color32 bg = background.ToColor32();
    struct Case {
        float alpha;
        bool mirrored;
    };
    for (const Case c : {Case{1, false}, Case{0.5f, false}, Case{0.5f, true}, Case{0, false}}) {
        SCOPED_TRACE(::testing::Message() << "group alpha " << c.alpha << (c.mirrored ? " mirrored" : ""));
        SkeletonGraphic* graphic = AddInterfaceCharacter(c.alpha, background);
        graphic->SetFlipX(c.mirrored);
        graphic->skeleton().UpdateWorldTransform();
        PixelBuffer shot = graphics->Capture();
        for (const Probe& p : PROBES) {
            SCOPED_TRACE(p.what);
            // Each picture blends at the group's opacity over the canvas background.
            Color32 expected = Layered(bg, c.mirrored ? p.mirrored : p.plain, c.alpha);
            Color32 got = At(shot, p.at);
            EXPECT_TRUE(Near(got, expected, 7)) << Str(got) << " expected " << Str(expected);
        }
        Destroy(graphic->object()->parent()->parent());
        runtime.StepFrames(1);
    }
}

}  // namespace
