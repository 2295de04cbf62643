/*
 * Builds the whole collections popup once from its layout object and hands each part that changes
 * later to CollectionsPopupView. The popup object stays inactive while the parts are made, and is
 * activated only when the view's fields are filled. A full-screen content object holds the dimming
 * image, the panel and the three buttons; the panel holds the shine, the characters, the badges
 * and the two rows for cells. The rows are left empty here.
 */
#include "content/ui/CollectionsPopup.h"

#include <string>

#include "content/layout/SceneLayout.h"
#include "content/ui/CollectionItemPrefab.h"
#include "content/ui/UiParts.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hiddenobjects/collections/CollectionsPopupView.h"
#include "game/hiddenobjects/collections/SpecialCharacterContainer.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"
#include "game/hiddenobjects/collections/Spin.h"

namespace content {

namespace {

using engine::Object;

// The click handler keeps a Ref instead of the raw pointer and tests it on each click, so a button
// that outlives the view does nothing. `action` is a member function pointer, which lets one
// helper serve both arrows and the close button.
Object* Button(Object* parent, const char* name, const LayoutNode& look, CollectionsPopupView* view, void (CollectionsPopupView::*action)()) {
    Object* button = UiPictureRect(parent, name, look);
    UiButton(button, [v = engine::Ref<CollectionsPopupView>(view), action] {
        if (v) (v.Get()->*action)();
    });
    return button;
}

// The staff character: the skeleton set with its interface skeletons, drawn at the layout's
// scale, standing on the stage.
void BuildCharacter(Object* panel, CollectionsPopupView* view, const LayoutNode& look) {
    Object* stage = UiRect(panel, "Character", look);
    engine::Prefab set = engine::Prefab::Load(CharacterSpineController::SKELETON_SET_TEMPLATE);
    // Without the skeleton set the popup is still built: the stage stays empty and
    // `view->skeletons` keeps its initial value, so users of that field must allow for it. The
    // same holds when the set has no controller.
    if (!set) return;
    Object* skeletons = engine::Instantiate(set, stage);
    skeletons->name = "Skeletons";
    auto* controller = skeletons->GetComponent<CharacterSpineSkeletonController>();
    if (!controller) return;
    float pixelsPerUnit = look.RequiredFloat("pixelsPerUnit", 190);
    // The scale goes to each skeleton in the set, not just one, so that switching between them
    // does not change the character's size. Entries without an interface skeleton are skipped.
    for (GenderSkeletonData& s : controller->skeletons)
        if (engine::SkeletonGraphic* g = s.skeletonAnimationUI.Get()) g->pixelsPerUnit = pixelsPerUnit;
    view->skeletons = controller;
}

void BuildBadges(Object* panel, CollectionsPopupView* view, const LayoutNode& look) {
    Object* band = UiRect(panel, "Badges", look);
    float spacing = look.RequiredFloat("spacing", 260);
    LayoutNode slot = look.Child("slot"), frame = look.Child("frame"), badge = look.Child("badge");
    std::vector<std::string> pictures = look.Strings("pictures");
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        const std::string n = std::to_string(i + 1);
        // Centres the band on its middle: three pictures at spacing 260 land at x = -260, 0 and
        // 260, four at -390, -130, 130 and 390. With an empty list the loop body never runs, so
        // `size() - 1` is not evaluated on zero.
        engine::Vec2 at{(i - (pictures.size() - 1) * 0.5f) * spacing, 0};
        Object* s = UiRect(band, "BadgeSlot_" + n, {0.5f, 0.5f}, {0.5f, 0.5f}, at, slot.RequiredVec2("size", {150, 150}));
        UiPicture(s, slot)->raycastTarget = false;
        Object* f = UiRect(band, "BadgeFrame_" + n, {0.5f, 0.5f}, {0.5f, 0.5f}, at, frame.RequiredVec2("size", {210, 210}));
        UiPicture(f, frame)->raycastTarget = false;
        f->AddComponent<engine::CanvasGroup>();
        Object* b = UiRect(band, "Badge_" + n, {0.5f, 0.5f}, {0.5f, 0.5f}, at + badge.Vec2("offset", {0, 0}), badge.RequiredVec2("size", {150, 165}));
        UiPicture(b, pictures[i])->raycastTarget = false;
        // Frame and badge are appended in the same pass, so index i in both lists means the same
        // badge; the object names count from 1 instead.
        view->frames.emplace_back(f);
        view->badges.emplace_back(b);
    }
}

}  // namespace

void BuildCollectionsPopup(engine::Scene& scene, const LayoutNode& layout) {
    Object* canvas = scene.CreateRoot("CollectionsPopupCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = layout.Int("sortingOrder", 1000);
    Object* popup = UiStretch(canvas, "CollectionsPopup");
    popup->SetActive(false);  // wired first; the view registers once it is complete
    auto* view = popup->AddComponent<CollectionsPopupView>();

    Object* content = UiStretch(popup, "Content");
    view->content = content;
    // The dimmed house or home behind; it also keeps taps from reaching them.
    auto* backdrop = content->AddComponent<engine::Image>();
    backdrop->color = layout.Color("backdrop", {0.17f, 0.14f, 0.25f, 0.6f});

    Object* panel = UiPictureRect(content, "CollectionsPanel", layout.Child("panel"));
    // Taps on the panel's picture are not caught here but by the backdrop behind it.
    panel->GetComponent<engine::Image>()->raycastTarget = false;
    view->main = panel;

    Object* shine = UiPictureRect(panel, "LevelUpShine", layout.Child("shine"));
    shine->GetComponent<engine::Image>()->raycastTarget = false;
    shine->AddComponent<Spin>();
    shine->SetActive(false);
    view->levelUpCharacterShine = shine;

    BuildCharacter(panel, view, layout.Child("character"));
    for (const LayoutNode& entry : layout.List("specialCharacters")) {
        Object* special = UiPictureRect(panel, "SpecialCharacter_" + entry.RequiredString("id", ""), entry);
        special->AddComponent<SpecialCharacterContainer>()->id = entry.RequiredString("id", "");
        // Special characters start hidden, as the shine does; the view gets a handle to each one.
        special->SetActive(false);
        view->specialCharacters.emplace_back(special->GetComponent<SpecialCharacterContainer>());
    }

    BuildBadges(panel, view, layout.Child("badges"));

    LayoutNode rows = layout.Child("rows");
    view->row1 = UiRect(panel, "Row1", rows.Child("row1"));
    view->row2 = UiRect(panel, "Row2", rows.Child("row2"));
    // The view's own spacing is passed as the fallback value, so the default number lives in one
    // place.
    view->cellSpacing = rows.RequiredFloat("cellSpacing", view->cellSpacing);

    // The buttons are children of the content, not of the panel, so their layout positions are
    // measured against the full-screen rectangle and do not move with the panel.
    Button(content, "CollectionsArrowLeft", layout.Child("arrowLeft"), view, &CollectionsPopupView::OnArrowLeft);
    Button(content, "CollectionsArrowRight", layout.Child("arrowRight"), view, &CollectionsPopupView::OnArrowRight);
    Button(content, "CollectionsCloseButton", layout.Child("closeButton"), view, &CollectionsPopupView::OnClose);

    // Wiring for new view fields belongs above this line, since the view must be complete when the
    // popup becomes active.
    popup->SetActive(true);
}

}  // namespace content
