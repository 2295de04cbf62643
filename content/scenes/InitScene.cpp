#include "content/scenes/InitScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DebugView.h"
#include "game/core/GameRoot.h"
#include "game/core/InitView.h"
#include "game/core/SceneNames.h"

namespace content {

namespace {

bool g_debugControls = false;

// The mint of the logo movie, so the start is one colour from the first frame to the logo.
constexpr uint32_t START_BACKGROUND = 0xB2ECD6;

// A small button in the bottom-left corner, over every other canvas, that clears the
// preferences (development runs only).
void BuildDebugControls(engine::Scene& scene) {
    engine::Object* canvasObject = scene.CreateRoot("DebugCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1000;
    auto* view = canvasObject->AddComponent<DebugView>();

    engine::Object* button = canvasObject->CreateChild("ClearPreferencesButton");
    auto* rt = button->AddComponent<engine::RectTransform>();
    rt->SetAnchor({0, 0});
    rt->pivot = {0, 0};
    rt->SetAnchoredPosition({24, 24});
    rt->sizeDelta = {250, 70};
    button->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("ui/button_wide_coral");
    engine::Ref<DebugView> target(view);
    button->AddComponent<engine::Button>()->onClick.Connect([target] {
        if (target) target->ClearPreferences();
    }).Release();

    engine::Object* caption = button->CreateChild("Label");
    caption->AddComponent<engine::RectTransform>()->Stretch(8);
    auto* label = caption->AddComponent<engine::Label>();
    label->text = "Clear preferences";
    label->fontSize = 26;
    label->bold = true;
    label->color = engine::Color::White();
    label->outlineWidth = 2;
    label->outlineColor = engine::Color::FromHex(0x3B3350);
}

}  // namespace

void SetDebugControls(bool shown) { g_debugControls = shown; }
bool DebugControlsShown() { return g_debugControls; }

void RegisterInitScene() {
    engine::SceneRegistry::Register(SceneNames::Init, [](engine::Scene& scene) {
        engine::Object* root = scene.CreateRoot("GameRoot");
        root->AddComponent<GameRoot>();

        // After the root, so the context exists when the view registers.
        engine::Object* init = scene.CreateRoot("InitView");
        auto* view = init->AddComponent<InitView>();
        engine::Object* camera = init->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>()->backgroundColor = START_BACKGROUND;
        view->cameraObject = camera;

        if (g_debugControls) BuildDebugControls(scene);
    });
}

}  // namespace content
