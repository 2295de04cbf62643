#include "content/scenes/IntroScene.h"

#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LoadingSign.h"
#include "game/core/SceneNames.h"
#include "game/core/VosselIntroView.h"

namespace content {

namespace {

// The logo movie's mint: before and after the movie the screen has its colour.
constexpr uint32_t INTRO_BACKGROUND = 0xB2ECD6;
constexpr engine::Color INK = engine::Color::FromHex(0x3B3350);

}  // namespace

void RegisterIntroScene() {
    engine::SceneRegistry::Register(SceneNames::VosselIntro, [](engine::Scene& scene) {
        // No CheckFramework here: started alone, the guard would replace the intro while its
        // held-back home load stays pending and blocks every later load.
        SceneLayout layout = SceneLayout::Load(SceneNames::VosselIntro);
        LayoutNode top = layout.Root();
        engine::Object* root = scene.CreateRoot("VosselIntro");
        auto* view = root->AddComponent<VosselIntroView>();

        // Behind the home screen's camera while both are there.
        engine::Object* camera = root->CreateChild("Intro Camera");
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->backgroundColor = INTRO_BACKGROUND;
        cam->depth = -1;

        engine::Object* canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();

        // The logo the movie ends on, and the loading sign turning under it while home loads.
        LayoutNode logoLayout = top.Child("logo");
        engine::Object* logo = UiPictureRect(canvas, "Logo", logoLayout);
        UiPictureRect(logo, "Cross", logoLayout.Child("cross"));

        engine::Object* sign = UiPictureRect(canvas, "LoadingSign", top.Child("loadingSign"));
        sign->AddComponent<LoadingSign>();

        engine::Object* skip = UiPictureRect(canvas, "SkipButton", top.Child("skipButton"));
        engine::Ref<VosselIntroView> target(view);
        skip->AddComponent<engine::Button>()->onClick.Connect([target] {
            if (target) target->OnSkipClick();
        }).Release();

        LayoutNode titleLayout = top.Child("title");
        engine::Object* text = UiRect(canvas, "dummyText", titleLayout);
        auto* label = text->AddComponent<engine::Label>();
        label->text = "Rescue Hospital";
        label->fontSize = UiFontSize(titleLayout);
        label->bold = true;
        label->color = engine::Color::White();
        label->outlineWidth = 4;
        label->outlineColor = INK;
        view->dummyText = text;
    });
}

}  // namespace content
