/*
 * Builds the promotion popup on a canvas of its own: a dimming background and, over it, a frame
 * with shadow, page, border and close button. Children are created from back to front, so moving a
 * call changes what covers what. The content view is given background, page and frame, the popup
 * component is given that view, and the language setter is given the popup. Background and frame
 * start switched off, while the root that carries the components stays active.
 */
#include "content/scenes/HomePromotion.h"

#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/promo/ContentView.h"
#include "game/frontend/promo/CrossPromoPopupLanguageSetter.h"
#include "game/frontend/promo/DimmingBackground.h"
#include "game/frontend/promo/CrossPromotionPopup.h"
#include "game/frontend/promo/PageView.h"

namespace content {

using engine::Object;
using namespace Quillmoss::CrossPromotionPopup;

namespace {

// The shadow the frame drops below it: its picture reaches `margin` beyond the frame at the
// sides and `drop` further down.
void BuildShadow(Object* frame, const LayoutNode& look) {
    const float drop = look.RequiredFloat("drop", 0);
    Object* shadow = UiStretch(frame, "PromoShadow", -look.RequiredFloat("margin", 0));
    auto* rt = shadow->GetComponent<engine::RectTransform>();
    // The extra height pushes top and bottom out by half of `drop` each, and the move down by the
    // other half brings the top back. With a margin of 20 and a drop of 12 the shadow reaches 20
    // units beyond the frame at the top and sides and 32 at the bottom.
    rt->sizeDelta.y += drop;
    rt->SetAnchoredPosition({0, -drop / 2});
    UiPicture(shadow, look.RequiredString("picture", ""), false)->raycastTarget = false;
}

// The outline laid over the frame's edge, `outside` beyond it and `inside` over the page: a
// corner picture at each corner ("<picture>_tl" and so on, `corner` units square) and plain bars
// of `colour` between them.
void BuildBorder(Object* frame, const LayoutNode& look) {
    const float out = look.RequiredFloat("outside", 0), in = look.RequiredFloat("inside", 0), corner = look.RequiredFloat("corner", 0);
    const std::string picture = look.RequiredString("picture", "");
    Object* border = UiStretch(frame, "PromoBorder");
    struct Corner { const char* suffix; engine::Vec2 anchor; };
    for (const Corner& c : {Corner{"tl", {0, 1}}, Corner{"tr", {1, 1}}, Corner{"br", {1, 0}}, Corner{"bl", {0, 0}}}) {
        // Maps an anchor of 0 or 1 to a direction of -1 or 1: the top left {0, 1} becomes {-1, 1},
        // which points away from the frame.
        const engine::Vec2 outward{c.anchor.x * 2 - 1, c.anchor.y * 2 - 1};
        Object* o = UiRect(border, std::string("Corner_") + c.suffix, c.anchor, c.anchor, outward * out, {corner, corner});
        UiPicture(o, picture + "_" + c.suffix, false)->raycastTarget = false;
    }
    // With outside 10, inside 6 and corner 40, a bar is 16 thick and its middle lies 2 units
    // outside the edge, so it covers from 10 outside to 6 inside. Each corner picture reaches 30
    // units along the side, so `along` is -60: bars are stretched between their anchors, and the
    // negative size shortens them to meet the corners.
    const float thick = out + in, along = 2 * (out - corner), shift = (out - in) / 2;
    struct Bar { const char* name; engine::Vec2 min, max, size, at; };
    for (const Bar& b : {Bar{"Top", {0, 1}, {1, 1}, {along, thick}, {0, shift}}, Bar{"Bottom", {0, 0}, {1, 0}, {along, thick}, {0, -shift}},
                         Bar{"Left", {0, 0}, {0, 1}, {thick, along}, {-shift, 0}}, Bar{"Right", {1, 0}, {1, 1}, {thick, along}, {shift, 0}}}) {
        Object* o = border->CreateChild(std::string("Side_") + b.name);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = b.min;
        rt->anchorMax = b.max;
        rt->sizeDelta = b.size;
        rt->SetAnchoredPosition(b.at);
        auto* bar = o->AddComponent<engine::Image>();
        bar->color = look.Color("colour", engine::Color::Clear());
        bar->raycastTarget = false;
    }
}

}  // namespace

void BuildPromotionPopup(engine::Scene& scene, const LayoutNode& layout) {
    Object* canvas = scene.CreateRoot("CrossPromotionCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = layout.Int("sortingOrder", 0);
    Object* root = UiStretch(canvas, "CrossPromotionPopup");
    auto* view = root->AddComponent<ContentView>();
    // Where the layout gives no value, the component keeps its own default.
    view->useParentalGate = layout.Bool("useParentalGate", view->useParentalGate);

    // Dims the home screen and keeps its buttons from taps while the page shows.
    Object* background = UiStretch(root, "PromoBackground");
    auto* dim = background->AddComponent<DimmingBackground>();
    dim->color = layout.Color("backdrop", engine::Color::Clear());
    background->SetActive(false);
    view->background = background;

    Object* frame = UiRect(root, "PromoFrame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    frame->AddComponent<engine::CanvasGroup>();
    // Set here and not beside the other settings of `dim`, because the background has to be
    // created before the frame to lie behind it.
    dim->hole = frame;
    BuildShadow(frame, layout.Child("shadow"));
    Object* page = UiStretch(frame, "PromoPage");
    view->page = page->AddComponent<PageView>();
    BuildBorder(frame, layout.Child("border"));
    Object* close = UiPictureRect(frame, "PromoCloseButton", layout.Child("closeButton"));
    UiButton(close, [v = engine::Ref<ContentView>(view)] {
        if (v) v->OnCloseButton();
    });
    frame->SetActive(false);
    view->frame = frame;

    auto* popup = root->AddComponent<CrossPromotionPopup>();
    popup->view = view;
    root->AddComponent<CrossPromoPopupLanguageSetter>()->crossPromoPopup = popup;
}

}  // namespace content
