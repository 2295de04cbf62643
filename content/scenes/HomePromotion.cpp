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
#include "game/frontend/promo/CrossPromotionPopup.h"
#include "game/frontend/promo/PageView.h"

namespace content {

using engine::Object;
using namespace Quillmoss::CrossPromotionPopup;

namespace {

// A picture over the whole frame, reaching `margin` beyond it on every side.
Object* FramePicture(Object* frame, const char* name, const LayoutNode& look) {
    Object* o = UiStretch(frame, name, -look.RequiredFloat("margin", 0));
    o->GetComponent<engine::RectTransform>()->SetAnchoredPosition(look.Vec2("at", {0, 0}));
    UiPicture(o, look.RequiredString("picture", ""), false)->raycastTarget = false;
    return o;
}

}  // namespace

void BuildPromotionPopup(engine::Scene& scene, const LayoutNode& layout) {
    Object* canvas = scene.CreateRoot("CrossPromotionCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = layout.Int("sortingOrder", 0);
    Object* root = UiStretch(canvas, "CrossPromotionPopup");
    auto* view = root->AddComponent<ContentView>();
    view->useParentalGate = layout.Bool("useParentalGate", view->useParentalGate);

    // Dims the home screen and keeps its buttons from taps while the page shows.
    Object* background = UiStretch(root, "PromoBackground");
    background->AddComponent<engine::Image>()->color = layout.Color("backdrop", engine::Color::Clear());
    background->SetActive(false);
    view->background = background;

    Object* frame = UiRect(root, "PromoFrame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    frame->AddComponent<engine::CanvasGroup>();
    FramePicture(frame, "PromoShadow", layout.Child("shadow"));
    Object* page = UiStretch(frame, "PromoPage");
    view->page = page->AddComponent<PageView>();
    FramePicture(frame, "PromoBorder", layout.Child("border"));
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
