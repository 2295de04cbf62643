// Colour, opacity and fill tweens of renderers and interface elements.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

struct FadeTweenTest : ::testing::Test {
    Runtime runtime;
    Scene* scene = runtime.scenes().CreateScene("Fades");
};

// No frame length is set here; the default of 1/60 s makes 15 frames 0.25 s, half of each tween.
TEST_F(FadeTweenTest, ShortcutsReachTheirEndOnTheGameClock) {
    auto* sprite = scene->CreateRoot("Sprite")->AddComponent<SpriteRenderer>();
    auto* mesh = scene->CreateRoot("Mesh")->AddComponent<MeshRenderer>();
    auto* image = scene->CreateRoot("Image")->AddComponent<Image>();
    auto* label = scene->CreateRoot("Label")->AddComponent<Label>();
    auto* group = scene->CreateRoot("Group")->AddComponent<CanvasGroup>();
    // Gives the fill tween a distance to cover. It runs together with the fade of the same image,
    // and neither may disturb the other.
    image->fillAmount = 0;
    Tweens::Fade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Tint(mesh, Color::FromHex(0xFF0000, 0.5f), 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(image, 0.25f, 0.5f).SetEase(Ease::Linear);
    Tweens::Tint(label, Color::FromHex(0x0000FF), 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    runtime.StepFrames(15);
    EXPECT_NEAR(sprite->GetAlpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(mesh->GetColor().g, 0.5f, 1e-3f);
    // Tint moves alpha along with the colour: from 1 towards 0.5, halfway is 0.75. The image fades
    // from 1 towards 0.25, so its halfway value is 0.625.
    EXPECT_NEAR(mesh->GetColor().a, 0.75f, 1e-3f);
    EXPECT_NEAR(image->GetAlpha(), 0.625f, 1e-3f);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3f);
    runtime.StepFrames(15);
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0);
    EXPECT_EQ(mesh->GetColor(), Color::FromHex(0xFF0000, 0.5f));
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.25f);
    EXPECT_EQ(label->GetColor(), Color::FromHex(0x0000FF));
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// The component is the target of the tween, so IsTweening and Kill take the renderer or group
// itself. Destroying the owning object ends the tween as well.
TEST_F(FadeTweenTest, TweensBelongToTheirComponentAndDieWithIt) {
    Object* o = scene->CreateRoot("Sprite");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    Tweens::Fade(sprite, 0.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(sprite));
    runtime.StepFrames(5);
    Destroy(o);
    runtime.StepFrames(5);  // the tween must not write into the destroyed renderer
    // Only 10 of the tween's 60 frames have run, so the count is 0 because of the destruction and
    // not because the fade finished.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    auto* group = scene->CreateRoot("Group")->AddComponent<CanvasGroup>();
    Tweens::Fade(group, 0.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(group), 1);
    // The cast gives the null pointer a type, which selects the Graphic overload of Fade.
    EXPECT_FALSE(static_cast<bool>(Tweens::Fade(static_cast<Graphic*>(nullptr), 0.0f, 1.0f))) << "no target: no tween";
}

}  // namespace
