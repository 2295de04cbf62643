/*
 * Registers the builder that puts the home scene together from its layout: camera, scrolling
 * background, audio and a canvas with all the screens. HomeView on the root is the hub: it holds
 * the background animation, the home content and the gate, and the home buttons call it. The order
 * of the builder's calls matters twice. Canvas children made later lie over earlier ones, and the
 * banner needs both the home content and the gate to exist already.
 */
#include "content/scenes/HomeScene.h"

#include <algorithm>
#include <string>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "content/scenes/HomeParentSide.h"
#include "content/scenes/HomePromotion.h"
#include "content/scenes/InitScene.h"
#include "content/ui/GatePanel.h"
#include "content/ui/UiParts.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/CheckFramework.h"
#include "game/core/SceneNames.h"
#include "game/frontend/HomeView.h"
#include "game/frontend/ParallaxScrollingAnimation.h"
#include "game/frontend/QMGateView.h"
#include "game/frontend/SettingsView.h"
#include "game/frontend/SimpleToggle.h"
#include "game/house/ambient/Bob.h"
#include "game/language/Language.h"
#include "game/ui/HoldButton.h"
#include "mvc/Context.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "game/frontend/CoverScreen.h"

namespace content {

using engine::Object;
using engine::Vec2;

namespace {

// The layered background; far layers move less than near ones.
ParallaxScrollingAnimation* BuildBackground(Object* root, const LayoutNode& layout) {
    // Each plane is a child object with a sprite, and the animation gets it together with its
    // starting offset and its resting height. Clouds and ambient characters are built onto the
    // plane itself, so they need no entry in the animation.
    Object* background = root->CreateChild("Background");
    auto* animation = background->AddComponent<ParallaxScrollingAnimation>();
    for (const LayoutNode& entry : layout.RequiredList("planes")) {
        Object* plane = background->CreateChild(entry.RequiredString("name", "Plane"));
        // Used twice: as the plane's position now and as the height recorded for the animation, so
        // the two agree.
        float restY = entry.Float("restY", 0);
        plane->transform.SetLocalPosition({0, restY, 0});
        auto* sr = plane->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite::FromPath(entry.RequiredString("art", ""));
        sr->sortingLayerName = entry.String("layer", "Default");
        sr->sortingOrder = entry.Int("order", 0);
        // Where the layer starts when the background scrolls down from the sky.
        animation->planes.push_back({plane, entry.RequiredFloat("startingOffset", 0), restY});
        // What lives on the layer and moves with it: clouds, the characters on the grass.
        BuildClouds(*plane, entry);
        // The plane's name becomes part of this name, so planes should be named apart in the
        // layout; an entry without one is called "Plane".
        BuildAmbient(*plane, "Ambient_home_" + plane->name, entry);
    }
    return animation;
}

// Returns the label it was given, so that it can wrap the call that creates the text.
engine::Label* Bold(engine::Label* label, engine::Color outline, float width) {
    label->bold = true;
    label->outlineWidth = width;
    label->outlineColor = outline;
    return label;
}

// Declared ahead of its body because BuildHomeContent calls it.
void BuildDebugControls(Object* content, HomeView* view, const LayoutNode& layout);

// Builds the title and the home screen's buttons under one "HomeContent" object, whose canvas
// group lets them fade together. The builder later looks this object up by that name to hang the
// banner below it, so the name must not change on its own.
void BuildHomeContent(Object* canvas, HomeView* view, const LayoutNode& layout) {
    Object* content = UiStretch(canvas, "HomeContent");
    content->AddComponent<engine::CanvasGroup>();
    view->content = content->AddComponent<FadeableCanvasGroup>();

    LayoutNode titleLayout = layout.Child("title");
    Object* title = UiRect(content, "Title", titleLayout);
    engine::Label* welcome = UiLocalizedText(title, "Label", "welcome", UiFontSize(titleLayout), engine::Color::White());
    Bold(welcome, palette::OUTLINE, 6);
    // Just "top" changes the alignment; any other word leaves the label as UiLocalizedText made
    // it.
    if (titleLayout.String("verticalAlign", "middle") == "top") welcome->verticalAlignment = engine::VerticalAlign::Top;
    welcome->shrinkToFit = titleLayout.Bool("shrinkToFit", false);

    Object* play = UiPictureRect(content, "PlayButton", layout.Child("playButton"));
    UiButton(play, [v = engine::Ref<HomeView>(view)] {
        if (v) v->OnStart();
    });
    // The play button breathes: 7 % larger and back, 1.8 s a breath.
    auto* breathe = play->AddComponent<Bob>();
    // With no height the component moves nothing up or down, and the scale alone does the
    // breathing.
    breathe->height = 0;
    breathe->scale = 1.07f;
    breathe->period = 1.8f;

    Object* settings = UiPictureRect(content, "SettingsButton", layout.Child("settingsButton"));
    UiButton(settings, [v = engine::Ref<HomeView>(view)] {
        if (v) v->OnOpenSettings();
    });
    Object* collections = UiPictureRect(content, "CollectionsButton", layout.Child("collectionsButton"));
    UiButton(collections, [v = engine::Ref<HomeView>(view)] {
        if (v) v->OnRewards();
    });
    Object* parentArea = UiPictureRect(content, "ParentAreaButton", layout.Child("parentAreaButton"));
    UiButton(parentArea, [v = engine::Ref<HomeView>(view)] {
        if (v) v->OnParentArea();
    });
    // Only the play button on the very first visit.
    view->tutorialLockedItems = {settings, collections, parentArea};

    // The "debugControls" node is read only when the controls are shown, so other runs do not
    // touch that part of the layout.
    if (DebugControlsShown()) BuildDebugControls(content, view, layout.Child("debugControls"));
}

// Development runs: scroll the background up and down (the view's test controls).
void BuildDebugControls(Object* content, HomeView* view, const LayoutNode& layout) {
    struct Control { const char* name; const char* layout; const char* caption; void (HomeView::*action)(); };
    const Control controls[] = {{"DebugScrollUpButton", "scrollUp", "Scroll up", &HomeView::TestScrollingUp},
                                {"DebugScrollDownButton", "scrollDown", "Scroll down", &HomeView::TestScrollingDown}};
    for (const Control& c : controls) {
        LayoutNode look = layout.Child(c.layout);
        Object* button = UiPictureRect(content, c.name, look);
        // The action is copied into the handler, since the table it comes from ends with this
        // function.
        UiButton(button, [v = engine::Ref<HomeView>(view), action = c.action] {
            if (v) (v.Get()->*action)();
        });
        Bold(UiText(button, "Label", c.caption, UiFontSize(look), engine::Color::White()), palette::OUTLINE, 2);
    }
}

// Makes the caption of a settings row. The text is left-aligned, so captions of different lengths
// start at the same edge of their rects.
engine::Label* RowLabel(Object* panel, const std::string& name, const char* textID, const LayoutNode& look) {
    Object* row = UiRect(panel, name, look);
    engine::Label* label = UiLocalizedText(row, "Label", textID, UiFontSize(look), palette::OUTLINE);
    label->alignment = engine::HorizontalAlign::Left;
    label->bold = true;
    return label;
}

// One state of the sound toggle: its picture with the icon on it.
Object* ToggleLook(Object* toggle, const char* name, const LayoutNode& state, const LayoutNode& iconRect) {
    // Both states stretch over the whole toggle and take the same icon rect, so the icon keeps its
    // place when the state changes. The icon ignores taps and leaves them to what lies below it.
    Object* look = UiStretch(toggle, name);
    UiPicture(look, state);
    Object* sign = UiRect(look, "Icon", iconRect);
    UiPicture(sign, state.RequiredString("icon", ""));
    sign->GetComponent<engine::Image>()->raycastTarget = false;
    return look;
}

// Builds the settings panel with its language dropdown, sound toggle and reset button, and hands
// the three controls to the SettingsView. The view sits on the screen object, which stays active
// while the panel below it is switched off at the end.
void BuildSettings(Object* canvas, const LayoutNode& layout) {
    Object* screen = UiStretch(canvas, "SettingsScreen");
    auto* view = screen->AddComponent<SettingsView>();
    engine::Ref<SettingsView> self(view);

    Object* panel = UiPictureRect(screen, "SettingsContent", layout.Child("panel"));
    view->content = panel;

    LayoutNode titleLayout = layout.Child("title");
    Object* title = UiRect(panel, "SettingsTitle", titleLayout);
    Bold(UiLocalizedText(title, "Label", "settings_title", UiFontSize(titleLayout), engine::Color::White()), palette::MINT_DARK, 4);

    Object* close = UiPictureRect(panel, "SettingsCloseButton", layout.Child("closeButton"));
    UiButton(close, [self] {
        if (self) self->Close();
    });

    LayoutNode languageRow = layout.Child("languageRow");
    RowLabel(panel, "LanguageRow", "settings_language", languageRow.Child("label"));
    LayoutNode dropdownLayout = languageRow.Child("dropdown");
    Object* dropdownObject = UiPictureRect(panel, "LanguageDropdown", dropdownLayout);
    auto* dropdown = dropdownObject->AddComponent<engine::Dropdown>();
    // Each language under its own name, from the texts the context has loaded.
    const Language* language = mvc::FindInContext<Language>();
    // Each option holds an object name, the text to show and the language code. If the context has
    // no Language, the code itself is shown, so the list still has one entry per supported
    // language.
    for (const std::string& code : Language::supportedLanguages)
        dropdown->options.push_back({"Language_" + code, language ? language->GetText("language_name_" + code) : code, code});
    // The dropdown's own values serve as fallbacks for the item height and font size.
    dropdown->itemHeight = dropdownLayout.RequiredFloat("itemHeight", dropdown->itemHeight);
    dropdown->itemFontSize = dropdownLayout.RequiredFloat("itemFontSize", dropdown->itemFontSize);
    auto* caption = UiText(dropdownObject, "Caption", "", UiFontSize(dropdownLayout), palette::OUTLINE);
    caption->bold = true;
    dropdown->captionText = caption;
    // The caret that says "tap for a list".
    LayoutNode caretLayout = languageRow.Child("caret");
    Object* caret = UiRect(dropdownObject, "Caret", caretLayout);
    UiText(caret, "Label", "\u25BC", UiFontSize(caretLayout), palette::MINT_DARK)->bold = true;
    // The index of the chosen item is ignored here, because the view holds the dropdown itself.
    // Nothing keeps the connection that Connect returns, hence Release(); the test of `self`
    // guards the handler from then on.
    dropdown->onItemChosen.Connect([self](int) {
        if (self) self->OnLanguageClick();
    }).Release();
    view->dropdown = dropdown;

    LayoutNode soundRow = layout.Child("soundRow");
    RowLabel(panel, "SoundRow", "settings_sound", soundRow.Child("label"));
    LayoutNode toggleLayout = soundRow.Child("toggle");
    Object* toggleObject = UiRect(panel, "SoundToggle", toggleLayout);
    auto* toggle = toggleObject->AddComponent<SimpleToggle>();
    toggle->onContainer = ToggleLook(toggleObject, "On", toggleLayout.Child("on"), toggleLayout.Child("icon"));
    toggle->offContainer = ToggleLook(toggleObject, "Off", toggleLayout.Child("off"), toggleLayout.Child("icon"));
    // The toggle object has no picture of its own, so this clear image gives it a surface for taps
    // over its whole rect, whichever state is showing.
    toggleObject->AddComponent<engine::Image>()->color = engine::Color::Clear();
    UiButton(toggleObject, [t = engine::Ref<SimpleToggle>(toggle)] {
        if (t) t->OnClick();
    });
    view->audioToggle = toggle;

    // The reset acts only when held until its ring is full.
    LayoutNode resetLayout = layout.Child("resetButton");
    Object* reset = UiPictureRect(panel, "ResetButton", resetLayout);
    LayoutNode labelLayout = resetLayout.Child("label");
    Bold(UiLocalizedText(UiRect(reset, "Caption", labelLayout), "Label", "settings_reset", UiFontSize(labelLayout), engine::Color::White()), palette::OUTLINE, 3);
    LayoutNode ringLayout = resetLayout.Child("ring");
    Object* ringPlace = UiRect(reset, "HoldRing", ringLayout);
    // The track is made before the fill and so lies behind it. Both ignore taps, so that holding a
    // finger on the ring still counts as holding the button.
    UiPicture(UiStretch(ringPlace, "Track"), ringLayout.RequiredString("track", ""))->raycastTarget = false;
    engine::Image* ring = UiPicture(UiStretch(ringPlace, "Fill"), ringLayout.RequiredString("fill", ""));
    ring->raycastTarget = false;
    // A radial fill shows a share of the circle equal to fillAmount: nothing at 0, a quarter at
    // 0.25, the full ring at 1. It starts empty because no hold has begun.
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillAmount = 0;
    // This button gets a HoldButton instead of a UiButton handler, so no action is tied to a plain
    // tap here.
    auto* hold = reset->AddComponent<HoldButton>();
    hold->ring = ring;
    view->resetButton = hold;
    // Both hints are plain texts that differ in name and layout node; the text ID comes from the
    // layout too.
    struct Hint { const char* name; const char* layout; };
    for (const Hint& h : {Hint{"ResetHoldHint", "resetHold"}, Hint{"ResetHint", "resetHint"}}) {
        LayoutNode hintLayout = layout.Child(h.layout);
        Object* hint = UiRect(panel, h.name, hintLayout);
        UiLocalizedText(hint, "Label", hintLayout.RequiredString("text", ""), UiFontSize(hintLayout), palette::OUTLINE);
    }

    panel->SetActive(false);
}

// Makes the gate that the home view and the banner share. Only the container is switched off, so
// the component stays on an active object and can show it. It is built after the home content and
// settings to lie over them.
QuillmossUtils::QMGateView* BuildGate(Object* canvas) {
    Object* gateObject = UiStretch(canvas, "Gate");
    auto* gate = gateObject->AddComponent<QuillmossUtils::QMGateView>();
    GatePanelParts parts = BuildGatePanelFor(gateObject, gate);
    gate->container = parts.container;
    parts.container->SetActive(false);
    return gate;
}

}  // namespace

void RegisterHomeScene() {
    // Register is only handed the builder. The layout is loaded inside it, so every build of the
    // scene reads it again.
    engine::SceneRegistry::Register(SceneNames::Home, [](engine::Scene& scene) {
        SceneLayout layout = SceneLayout::Load(SceneNames::Home);
        LayoutNode top = layout.Root();
        Object* root = scene.CreateRoot("Home");
        root->AddComponent<CheckFramework>();
        LayoutNode cameraLayout = top.Child("camera");
        Object* camera = root->CreateChild("Home Camera");
        camera->transform.SetLocalPosition(cameraLayout.Vec3("position", {0, 0, -10}));
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographicSize = cameraLayout.RequiredFloat("size", 5.4f);
        engine::Color32 clear = cameraLayout.Color("background", engine::Color::White()).ToColor32();
        // Packs the colour as 0xRRGGBB and drops alpha: red 255, green 128 and blue 0 give
        // 0xFF8000.
        cam->backgroundColor = uint32_t{clear.r} << 16 | uint32_t{clear.g} << 8 | clear.b;
        // Copies the camera's size, so it must come after the size has been read from the layout.
        camera->AddComponent<CoverScreen>()->size16by9 = cam->orthographicSize;

        auto* view = root->AddComponent<HomeView>();
        view->scrollingAnimation = BuildBackground(root, top);
        BuildBackgroundAudio(*root, top);

        Object* canvas = scene.CreateRoot("HomeCanvas");
        // The promotion popup has a canvas of its own with an order from the layout, which must be
        // above 10 for the popup to cover this one.
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        BuildHomeContent(canvas, view, top.Child("home"));
        BuildSettings(canvas, top.Child("settings"));
        // Has to come before the banner is built, since the banner is given this gate.
        view->gate = BuildGate(canvas);
        // Each with its own gate over it; the home screen's gate is hidden while they show.
        BuildParentArea(canvas, top.Child("parentArea"));
        // Like the parent area, a later child of the canvas than the settings and the home gate,
        // so its backdrop and popups lie over both.
        BuildRateUs(canvas, top.Child("rateUs"));
        // The banner fades with the home content and asks the home screen's gate.
        BuildBanner(canvas->FindChild("HomeContent"), view->gate.Get(), top.Child("banner"));
        // Over all of it, the promotion popup; each start of the scene counts.
        BuildPromotionPopup(scene, top.Child("promotionPopup"));
    });
}

}  // namespace content
