/*
 * Turns layout nodes into the home scene's parent area, rating dialog and banners. Each of the
 * three public functions makes a stretched object with a view component, hangs panels, texts and
 * buttons below it, and stores in the view the objects it works with later. Button handlers
 * capture an engine::Ref and test it before the call, so a tap that comes after its target has
 * gone does nothing. Creation order matters, because later siblings lie over earlier ones: an
 * input lock is the last child of its panel and a gate the last child of its screen.
 */
#include "content/scenes/HomeParentSide.h"

#include <string>

#include "content/layout/SceneLayout.h"
#include "content/ui/GatePanel.h"
#include "content/ui/UiParts.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScaleToFit.h"
#include "game/frontend/AppIconView.h"
#include "game/frontend/Banner.h"
#include "game/frontend/BannerView.h"
#include "game/frontend/ParentAreaMediator.h"
#include "game/frontend/ParentAreaView.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/QMGateView.h"
#include "game/frontend/QMPromoButton.h"
#include "game/frontend/RateUsView.h"
#include "game/frontend/SlidingPage.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "mvc/Context.h"

namespace content {

using engine::Object;

namespace {

// Canvas units between a button's edge and its caption, so a shrunk or wrapped caption stays on
// the button's face.
constexpr float CAPTION_INSET = 12;

// A bold caption with the front's dark outline.
engine::Label* Outlined(engine::Label* label, float width = 3) {
    // The label is handed back so that a caller can go on to set shrinkToFit in the same
    // expression.
    label->bold = true;
    label->outlineWidth = width;
    label->outlineColor = palette::OUTLINE;
    return label;
}

// Rect and font size come from the same layout node. Translations differ in length, so shrinkToFit
// lets a long title get smaller instead of running out of its rect.
engine::Label* Title(Object* panel, const std::string& name, const std::string& textID, const LayoutNode& look) {
    engine::Label* label = UiLocalizedText(UiRect(panel, name, look), "Label", textID, UiFontSize(look), engine::Color::White());
    label->bold = true;
    label->outlineWidth = 4;
    label->outlineColor = palette::MINT_DARK;
    label->shrinkToFit = true;
    return label;
}

// A block of running text, left-aligned from the top (or about the middle, "verticalAlign").
engine::Label* Paragraph(Object* panel, const std::string& name, const std::string& textID, const LayoutNode& look) {
    engine::Label* label = UiLocalizedText(UiRect(panel, name, look), "Label", textID, UiFontSize(look), palette::OUTLINE);
    // Left is just the starting value: the parent area's intro and the hint on the apps page set
    // Center on the returned label.
    label->alignment = engine::HorizontalAlign::Left;
    // Only the word "middle" centres the text vertically; any other value, or none, leaves it at
    // the top.
    label->verticalAlignment = look.String("verticalAlign", "top") == "middle" ? engine::VerticalAlign::Middle : engine::VerticalAlign::Top;
    label->shrinkToFit = true;
    return label;
}

// A wide button with its icon on the left and its caption.
Object* WideButton(Object* parent, const std::string& name, const LayoutNode& look, std::function<void()> onClick) {
    Object* button = UiPictureRect(parent, name, look);
    // Anchor and pivot are both the middle of the left edge, so the 104-unit icon runs from 18 to
    // 122 units in from that edge, 4 units above the middle. It ignores taps, which therefore
    // reach the button's own picture below it.
    UiPicture(UiRect(button, "Icon", {0, 0.5f}, {0, 0.5f}, {18, 4}, {104, 104}), look.RequiredString("icon", ""))->raycastTarget = false;
    LayoutNode caption = look.Child("caption");
    // The caption's rect and font size come from the "caption" child, while the text ID is read
    // from the button's own node, next to "icon".
    Outlined(UiLocalizedText(UiRect(button, "Caption", caption), "Label", look.RequiredString("text", ""), UiFontSize(caption), engine::Color::White()))
        ->shrinkToFit = true;
    UiButton(button, std::move(onClick));
    return button;
}

// Scales `element` down evenly where its parent is smaller than its laid-out size (less
// "fitMargin" on each side): the panels laid out for 16:9 on 4:3 screens.
Object* FitInside(Object* element, const LayoutNode& look) {
    // The element is returned so that this call can wrap the one that creates it. Without a
    // "fitMargin" in the layout the margin is zero.
    element->AddComponent<engine::ScaleToFit>()->margin = look.Vec2("fitMargin", {0, 0});
    return element;
}

// Canvas units an input lock reaches beyond its panel: over the close button's overhang.
constexpr float LOCK_OVERHANG = 90;

// A clear cover over `panel` and a little beyond, last of its children so that it lies over all
// of them: while it is active it takes the taps and the buttons below do nothing.
Object* InputLock(Object* panel, const std::string& name) {
    // The negative inset makes the cover larger than its parent by 90 units at each edge: a panel
    // of 1000 by 600 gets a cover of 1180 by 780.
    Object* lock = UiStretch(panel, name, -LOCK_OVERHANG);
    // Nothing is seen of this image, but it is what the taps hit, so its raycastTarget must stay
    // on, unlike that of the decorative pictures.
    lock->AddComponent<engine::Image>()->color = engine::Color::Clear();
    return lock;
}

// Makes a gate that covers `parent`. The component sits on an object that stays active and just
// the container below it is switched off, so the gate can still run and show its panel. The
// component is added first because BuildGatePanelFor takes it as an argument. Call this after the
// other children of `parent` are made, or they will lie over the gate.
QuillmossUtils::QMGateView* Gate(Object* parent, const std::string& name) {
    Object* gateObject = UiStretch(parent, name);
    auto* gate = gateObject->AddComponent<QuillmossUtils::QMGateView>();
    GatePanelParts parts = BuildGatePanelFor(gateObject, gate);
    gate->container = parts.container;
    parts.container->SetActive(false);
    return gate;
}

// A page of the parent area: its panel, title and back button.
template <class Page>
Object* BuildPage(Object* screen, const std::string& name, const char* titleID, const LayoutNode& frame, std::function<void()> onBack) {
    // The "panel" node is read twice, for the rect and for its "fitMargin". The frame is the same
    // for every page; the caller adds what is special to its page to the returned object.
    Object* page = FitInside(UiPictureRect(screen, name, frame.Child("panel")), frame.Child("panel"));
    // Callers fetch this component again with GetComponent, so they must name the same type that
    // they passed as Page.
    page->AddComponent<Page>();
    Title(page, name + "Title", titleID, frame.Child("title"));
    Object* back = UiPictureRect(page, name + "BackButton", frame.Child("backButton"));
    UiButton(back, std::move(onBack));
    return page;
}

// Fills the common page frame with portraits, a text and the button to the team's site. The view
// gets the page component first, since the lock at the end is stored through view->teamScreen.
void BuildTeamPage(Object* screen, ParentAreaView* view, const LayoutNode& layout, const LayoutNode& frame) {
    engine::Ref<ParentAreaView> self(view);
    Object* page = BuildPage<TeamPageView>(screen, "TeamPage", "team_title", frame, [self] {
        if (self) self->HideTeam();
    });
    view->teamScreen = page->GetComponent<TeamPageView>();
    int n = 0;
    // The counter is raised before it is used, so the names start at TeamPortrait1 and follow the
    // layout's order. Portraits are decoration and ignore taps.
    for (const LayoutNode& portrait : layout.RequiredList("portraits"))
        UiPictureRect(page, "TeamPortrait" + std::to_string(++n), portrait)->GetComponent<engine::Image>()->raycastTarget = false;
    Paragraph(page, "TeamText", "team_text", layout.Child("text"));
    Object* site = WideButton(page, "ParentAreaLink_TeamSite", layout.Child("teamSite"), [self] {
        if (self) self->OnTeamSite();
    });
    // Joins the list that BuildParentArea has already filled with its own four links. Each entry
    // pairs a link constant with the button that stands for it.
    view->linkButtons.push_back({ParentAreaMediator::TEAM_URL, site});
    // Has to be the last child made on the page: a button added after it would lie over the lock
    // and go on taking taps.
    view->teamScreen->inputLock = InputLock(page, "TeamPageInputLock");
}

// The apps come from ParentLinks in the context; the layout gives just their look and spacing. If
// no ParentLinks is found the list is empty, and the page is still built with its title, back
// button and hint.
void BuildMoreAppsPage(Object* screen, ParentAreaView* view, const LayoutNode& layout, const LayoutNode& frame) {
    engine::Ref<ParentAreaView> self(view);
    Object* page = BuildPage<MoreAppsView>(screen, "MoreAppsPage", "more_apps_title", frame, [self] {
        if (self) self->HideMoreApps();
    });
    view->moreAppsScreen = page->GetComponent<MoreAppsView>();
    // One icon per app of the links table, in its order, from the left.
    LayoutNode iconLook = layout.Child("icon");
    LayoutNode nameLook = layout.Child("name");
    float step = layout.RequiredFloat("step", 360);
    const ParentLinks* links = mvc::FindInContext<ParentLinks>();
    std::vector<ParentLinks::App> apps = links ? links->OtherApps() : std::vector<ParentLinks::App>{};
    // Centres the row on the page. With a step of 360, three apps stand at -360, 0 and 360, and
    // two at -180 and 180. The size becomes a float before 1 is taken off, because an unsigned
    // zero less one would wrap round to a huge number.
    float first = -step * (static_cast<float>(apps.size()) - 1) / 2;
    for (size_t i = 0; i < apps.size(); ++i) {
        const ParentLinks::App& app = apps[i];
        // The slot is 80 units taller than the icon, so 240 by 320 for an icon of 240 by 240. Icon
        // and name are both placed relative to the slot and move together when the row is spaced
        // differently.
        Object* slot = UiRect(page, "AppSlot" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f}, {first + step * static_cast<float>(i), 30},
                              iconLook.Vec2("size", {240, 240}) + engine::Vec2{0, 80});
        Object* icon = UiRect(slot, "AppIcon_" + EnumName(app.id), iconLook);
        // An app without a picture of its own gets the general one, so its slot does not stay
        // blank.
        UiPicture(icon, app.icon.empty() ? "parent/icon_more_apps" : app.icon);
        auto* iconView = icon->AddComponent<AppIconView>();
        // The ID is kept on the icon's component, so the tap handler needs no more than a Ref to
        // that component.
        iconView->id = app.id;
        UiButton(icon, [v = engine::Ref<AppIconView>(iconView)] {
            if (v) v->OnTouch();
        });
        engine::Label* name = UiLocalizedText(UiRect(slot, "Name", nameLook), "Label", app.name, UiFontSize(nameLook), palette::OUTLINE);
        name->bold = true;
        name->shrinkToFit = true;
    }
    Paragraph(page, "MoreAppsHint", "more_apps_hint", layout.Child("hint"))->alignment = engine::HorizontalAlign::Center;
    view->moreAppsScreen->inputLock = InputLock(page, "MoreAppsPageInputLock");
}

// Adds a shield picture, which ignores taps, and the running text to the common page frame. As on
// the other pages, the lock is made after everything else.
void BuildPrivacyPage(Object* screen, ParentAreaView* view, const LayoutNode& layout, const LayoutNode& frame) {
    engine::Ref<ParentAreaView> self(view);
    Object* page = BuildPage<PrivacyPageView>(screen, "PrivacyPage", "privacy_title", frame, [self] {
        if (self) self->HidePrivacy();
    });
    view->privacyScreen = page->GetComponent<PrivacyPageView>();
    UiPictureRect(page, "PrivacyShield", layout.Child("shield"))->GetComponent<engine::Image>()->raycastTarget = false;
    Paragraph(page, "PrivacyText", "privacy_text", layout.Child("text"));
    view->privacyScreen->inputLock = InputLock(page, "PrivacyPageInputLock");
}

}  // namespace

// Builds the main panel, then the three pages, then the gate, all as children of one screen
// object, so the pages lie over the panel and the gate over both. The view has to exist first:
// every handler refers to it and every page stores itself in it.
void BuildParentArea(Object* canvas, const LayoutNode& layout) {
    Object* screen = UiStretch(canvas, "ParentAreaScreen");
    auto* view = screen->AddComponent<ParentAreaView>();
    engine::Ref<ParentAreaView> self(view);

    Object* panel = FitInside(UiPictureRect(screen, "ParentAreaContent", layout.Child("panel")), layout.Child("panel"));
    view->content = panel;
    Title(panel, "ParentAreaTitle", "parent_title", layout.Child("title"));
    Paragraph(panel, "ParentAreaIntro", "parent_intro", layout.Child("intro"))->alignment = engine::HorizontalAlign::Center;
    Object* close = UiPictureRect(panel, "ParentAreaCloseButton", layout.Child("closeButton"));
    UiButton(close, [self] {
        if (self) self->Close();
    });
    view->closeButton = close;

    // Each row ties an object name and a layout key to the view method that its button calls, so a
    // further button of this kind needs a row here and a node in the layout.
    struct Entry { const char* name; const char* look; void (ParentAreaView::*action)(); };
    const Entry pages[] = {{"ParentAreaTeamButton", "teamButton", &ParentAreaView::OnTeam},
                           {"ParentAreaMoreAppsButton", "moreAppsButton", &ParentAreaView::OnMoreApps},
                           {"ParentAreaPrivacyButton", "privacyButton", &ParentAreaView::OnPrivacy},
                           {"ParentAreaRateButton", "rateButton", &ParentAreaView::ShowRateUs}};
    for (const Entry& e : pages) {
        // The action is copied into the handler because `pages` is a local array, gone by the time
        // a button is tapped. The ->* operator is applied to the raw pointer from Get().
        Object* button = WideButton(panel, e.name, layout.Child(e.look), [self, action = e.action] {
            if (self) (self.Get()->*action)();
        });
        // Of these four buttons the view keeps just this one. It is recognised by its action, so
        // the rows may change places freely.
        if (e.action == &ParentAreaView::ShowRateUs) view->rateButton = button;
    }

    LayoutNode linkRow = layout.Child("links");
    engine::Label* follow = Paragraph(panel, "ParentAreaFollow", "parent_follow", linkRow.Child("label"));
    follow->bold = true;
    follow->wrap = false;  // a short caption: smaller rather than broken in two
    struct Link { const char* name; const char* link; void (ParentAreaView::*action)(); };
    const Link links[] = {{"Website", ParentAreaMediator::NEWSLETTER_URL, &ParentAreaView::OnNewsletter},
                          {"Facebook", ParentAreaMediator::FACEBOOK_URL, &ParentAreaView::OnFacebook},
                          {"Twitter", ParentAreaMediator::TWITTER_URL, &ParentAreaView::OnTwitter},
                          {"Youtube", ParentAreaMediator::YOUTUBE_URL, &ParentAreaView::OnYoutube}};
    LayoutNode iconLook = linkRow.Child("icon");
    float step = linkRow.RequiredFloat("step", 160);
    engine::Vec2 at = iconLook.Vec2("at", {0, 0});
    int i = 0;
    for (const Link& l : links) {
        // The row runs to the right from "at": with an x of 0 and a step of 160 the buttons stand
        // at 0, 160, 320 and 480. The counter advances inside the position expression, so it must
        // not be used a second time in this call.
        Object* button = UiRect(panel, std::string("ParentAreaLink_") + l.name, iconLook.Vec2("anchor", {0.5f, 0}), iconLook.Vec2("pivot", {0.5f, 0.5f}),
                                {at.x + step * static_cast<float>(i++), at.y}, iconLook.Vec2("size", {130, 130}));
        // The link constant is both the key stored in linkButtons and the end of the picture's
        // path, so a changed constant needs a picture under the new name.
        UiPicture(button, std::string("parent/link_") + l.link);
        UiButton(button, [self, action = l.action] {
            if (self) (self.Get()->*action)();
        });
        view->linkButtons.push_back({l.link, button});
    }

    // The maker's promo button, with its own gate.
    LayoutNode promoLook = layout.Child("promoButton");
    Object* promo = UiPictureRect(panel, "PromoButton", promoLook);
    LayoutNode promoCaption = promoLook.Child("caption");
    // The caption starts out empty, and the promo button is given the label as `moreApps`.
    engine::Label* promoLabel = Outlined(UiText(UiRect(promo, "Caption", promoCaption), "Label", "", UiFontSize(promoCaption), engine::Color::White()));
    promoLabel->shrinkToFit = true;
    auto* promoButton = promo->AddComponent<QuillmossUtils::QMPromoButton>();
    promoButton->moreApps = promoLabel;
    promoButton->forceShowingGate = promoLook.Bool("forceShowingGate", true);
    view->promoButton = promoButton;
    UiButton(promo, [p = engine::Ref<QuillmossUtils::QMPromoButton>(promoButton)] {
        if (p) p->OpenStore();
    });

    // Made after the panel's last button so that it covers them all. The pages are siblings of the
    // panel, not children, so this lock does not follow them and they carry their own.
    view->panelLock = InputLock(panel, "ParentAreaInputLock");

    LayoutNode frame = layout.Child("page");
    BuildTeamPage(screen, view, layout.Child("teamPage"), frame);
    BuildMoreAppsPage(screen, view, layout.Child("moreAppsPage"), frame);
    BuildPrivacyPage(screen, view, layout.Child("privacyPage"), frame);
    view->parentGate = Gate(screen, "ParentAreaGate");
    // Just the panel is switched off. The screen object and its view stay active, so the view can
    // bring the panel back.
    panel->SetActive(false);
}

// The three popups share one frame node for panel, title and buttons, and their own nodes give the
// picture. Content and popups each get a CanvasGroup with a FadeableCanvasGroup, so one popup can
// fade while the backdrop and the others keep their own state.
void BuildRateUs(Object* canvas, const LayoutNode& layout) {
    Object* screen = UiStretch(canvas, "RateUsScreen");
    auto* view = screen->AddComponent<RateUsView>();
    engine::Ref<RateUsView> self(view);
    Object* content = UiStretch(screen, "RateUsContent");
    // A half-transparent backdrop over the whole screen. It is left open to taps, so they stop
    // here and do not reach the buttons below.
    content->AddComponent<engine::Image>()->color = palette::OUTLINE.WithAlpha(0.5f);
    content->AddComponent<engine::CanvasGroup>();
    view->content = content->AddComponent<FadeableCanvasGroup>();

    struct Choice { const char* name; const char* text; void (RateUsView::*action)(); };
    // `field` names the view member that receives the popup's group, which lets one assignment in
    // the loop fill three different members.
    struct Popup { const char* name; const char* look; const char* title; Choice yes; Choice no; engine::Ref<FadeableCanvasGroup> RateUsView::*field; };
    const Popup popups[] = {
        {"LikeUsPopup", "likePopup", "rate_like_title", {"RateLikeYes", "rate_yes", &RateUsView::OnLikeYes}, {"RateLikeNo", "rate_no", &RateUsView::OnLikeNo},
         &RateUsView::likeUsPopup},
        {"RateUsPopup", "ratePopup", "rate_rate_title", {"RateYes", "rate_now", &RateUsView::OnRateYes}, {"RateNo", "rate_later", &RateUsView::OnRateNo},
         &RateUsView::rateUsPopup},
        {"SupportPopup", "supportPopup", "rate_support_title", {"SupportYes", "support_write", &RateUsView::OnSupportYes},
         {"SupportNo", "rate_later", &RateUsView::OnSupportNo}, &RateUsView::supportPopup},
    };
    LayoutNode frame = layout.Child("popup");
    for (const Popup& p : popups) {
        LayoutNode look = layout.Child(p.look);
        Object* popup = FitInside(UiPictureRect(content, p.name, frame.Child("panel")), frame.Child("panel"));
        popup->AddComponent<engine::CanvasGroup>();
        view->*p.field = popup->AddComponent<FadeableCanvasGroup>();
        Title(popup, std::string(p.name) + "Title", p.title, frame.Child("title"));
        UiPictureRect(popup, "Picture", look)->GetComponent<engine::Image>()->raycastTarget = false;
        // std::pair deduces const char* for both literals, so the two pairs have the same type
        // although "yesButton" and "noButton" differ in length. The braced list needs elements of
        // one type.
        for (const auto& [choice, which] : {std::pair{p.yes, "yesButton"}, std::pair{p.no, "noButton"}}) {
            LayoutNode buttonLook = frame.Child(which);
            Object* button = UiPictureRect(popup, choice.name, buttonLook);
            Outlined(UiLocalizedText(UiStretch(button, "Caption", CAPTION_INSET), "Label", choice.text, UiFontSize(buttonLook), engine::Color::White()))
                ->shrinkToFit = true;
            UiButton(button, [self, action = choice.action] {
                if (self) (self.Get()->*action)();
            });
        }
    }
    // Made after the content, so that its panel lies over the popups and their backdrop.
    view->parentGate = Gate(screen, "RateUsGate");
}

// Makes one banner per design, all in the same place and all switched off, and lists them in the
// view in layout order. It makes no gate but uses the caller's, which must therefore exist before
// this call.
void BuildBanner(Object* parent, QuillmossUtils::QMGateView* gate, const LayoutNode& layout) {
    Object* holder = UiStretch(parent, "BannerHolder");
    holder->AddComponent<engine::Image>()->color = engine::Color::Clear();
    // The holder stretches over its whole parent, so it must let taps through to the buttons that
    // lie below it.
    holder->GetComponent<engine::Image>()->raycastTarget = false;
    auto* view = holder->AddComponent<BannerView>();
    engine::Ref<BannerView> self(view);
    view->parentGate = gate;
    // The place between the home's title and its corner buttons; a banner scales down to it
    // where it is narrower than the banner.
    Object* place = UiRect(holder, "BannerPlace", layout.Child("place"));
    LayoutNode size = layout.Child("design");
    int n = 0;
    for (const LayoutNode& design : layout.RequiredList("designs")) {
        // All banners take their size from the shared "design" node; a design brings its own
        // picture, text and action button.
        Object* banner = FitInside(UiRect(place, "Banner_" + std::to_string(++n), size), size);
        UiPicture(banner, design.RequiredString("picture", ""), false);
        LayoutNode textLook = design.Child("text");
        Outlined(UiLocalizedText(UiRect(banner, "Text", textLook), "Label", textLook.RequiredString("textID", ""), UiFontSize(textLook), engine::Color::White()),
                 4)
            ->shrinkToFit = true;
        UiButton(UiPictureRect(banner, "BannerCloseButton", layout.Child("closeButton")), [self] {
            if (self) self->Close();
        });
        LayoutNode action = design.Child("button");
        // Any word but "rate", or none at all, gives a more-apps banner. This one flag picks the
        // object's name, the caption and the handler, so the three always agree.
        bool rate = action.RequiredString("action", "moreApps") == "rate";
        Object* button = UiPictureRect(banner, rate ? "BannerRateButton" : "BannerMoreAppsButton", action);
        Outlined(UiLocalizedText(UiStretch(button, "Caption", CAPTION_INSET), "Label", rate ? "banner_rate" : "banner_more_apps", UiFontSize(action),
                                 engine::Color::White()))
            ->shrinkToFit = true;
        UiButton(button, [self, rate] {
            if (!self) return;
            if (rate) self->OnRateUS();
            else self->OnMoreApps();
        });
        view->banner.push_back(banner->AddComponent<Banner>());
        banner->SetActive(false);
    }
}

}  // namespace content
