#include "content/scenes/IntroScene.h"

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

engine::Object* Element(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 at, engine::Vec2 size) {
    engine::Object* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchor(anchor);
    rt->pivot = pivot;
    rt->SetAnchoredPosition(at);
    rt->sizeDelta = size;
    return o;
}

}  // namespace

void RegisterIntroScene() {
    engine::SceneRegistry::Register(SceneNames::VosselIntro, [](engine::Scene& scene) {
        // No CheckFramework here: started alone, the guard would replace the intro while its
        // held-back home load stays pending and blocks every later load.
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
        engine::Object* logo = Element(canvas, "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {330, 286});
        logo->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("ui/badge_heart");
        engine::Object* logoCross = Element(logo, "Cross", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 12}, {120, 120});
        logoCross->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("ui/badge_cross");

        engine::Object* sign = Element(canvas, "LoadingSign", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -230}, {170, 170});
        sign->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("ui/loading_sign");
        sign->AddComponent<LoadingSign>();

        engine::Object* skip = Element(canvas, "SkipButton", {1, 1}, {1, 1}, {-36, -36}, {120, 120});
        skip->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("ui/button_skip");
        engine::Ref<VosselIntroView> target(view);
        skip->AddComponent<engine::Button>()->onClick.Connect([target] {
            if (target) target->OnSkipClick();
        });

        engine::Object* text = Element(canvas, "dummyText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {900, 110});
        auto* label = text->AddComponent<engine::Label>();
        label->text = "Rescue Hospital";
        label->fontSize = 72;
        label->bold = true;
        label->color = engine::Color::White();
        label->outlineWidth = 4;
        label->outlineColor = INK;
        view->dummyText = text;
    });
}

}  // namespace content
