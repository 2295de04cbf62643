/*
 * Builds the overlay canvas with the transition curtain and its badge, then the collections popup
 * from the scene's layout. The transition is a stretched group around a content object that starts
 * inactive; UITransitionView gets pointers to the group, content, badge and rig so that it can run
 * them.
 */
#include "content/scenes/PersistentUIScene.h"

#include "content/layout/SceneLayout.h"
#include "content/ui/CollectionsPopup.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneNames.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "game/ui/UITransitionView.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec2;

// In front of every other canvas of the game.
constexpr int OVERLAY_SORTING_ORDER = 32767;
// The badge: its rig is 4.2 x 4.2 units; 120 canvas units per unit make it 504 reference
// pixels across, almost half the screen's height.
constexpr float BADGE_PIXELS_PER_UNIT = 120;
constexpr Vec2 BADGE_SIZE{504, 504};

Object* Stretched(Object* parent, const char* name) {
    Object* o = parent->CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

void BuildTransition(Object* canvas) {
    Object* transition = Stretched(canvas, "UITransition");
    auto* group = transition->AddComponent<engine::CanvasGroup>();
    // The group starts transparent and its content inactive, so the curtain neither shows nor
    // takes taps before the first transition.
    group->alpha = 0;
    transition->AddComponent<FadeableCanvasGroup>()->fadeDuration = UITransitionView::TRANSITION_DURATION;

    Object* content = Stretched(transition, "Content");
    content->SetActive(false);
    auto* curtain = Stretched(content, "Curtain")->AddComponent<engine::Image>();
    curtain->sprite = engine::Sprite::FromPath("ui/curtain");  // catches taps while it covers the screen

    Object* badge = content->CreateChild("Badge");
    auto* rect = badge->AddComponent<engine::RectTransform>();
    // Anchored to the middle at a fixed size, while the curtain around it stretches with the
    // screen.
    rect->SetAnchor({0.5f, 0.5f});
    rect->sizeDelta = BADGE_SIZE;
    // A tenth of its size and fully transparent: the state from which the badge can grow and fade
    // in.
    badge->transform.SetLocalScale({0.1f, 0.1f, 0.1f});
    badge->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* rig = badge->AddComponent<engine::SkeletonGraphic>("rigs/badge");
    // Set before Initialize, so the rig is set up with this scale.
    rig->pixelsPerUnit = BADGE_PIXELS_PER_UNIT;
    rig->Initialize();

    auto* view = transition->AddComponent<UITransitionView>();
    view->content = content;
    view->canvasGroup = group;
    view->badge = badge;
    view->spineAnimation = rig;
}

}  // namespace

void RegisterPersistentUIScene() {
    engine::SceneRegistry::Register(SceneNames::PERSISTENT_UI, [](engine::Scene& scene) {
        Object* canvas = scene.CreateRoot("PersistentUICanvas");
        canvas->AddComponent<engine::Canvas>()->sortingOrder = OVERLAY_SORTING_ORDER;
        BuildTransition(canvas);
        // The transition is built from constants; only the popup reads the layout.
        SceneLayout layout = SceneLayout::Load(SceneNames::PERSISTENT_UI);
        BuildCollectionsPopup(scene, layout.Root().Child("collectionsPopup"));
    });
}

}  // namespace content
