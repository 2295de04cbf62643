#include "content/scenes/HomeScene.h"

#include <algorithm>
#include <string>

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
#include "game/language/Language.h"
#include "game/ui/FadeableCanvasGroup.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// Grows and shrinks its object gently for ever, so the play button invites a tap.
class Breathe : public engine::Component {
public:
    float scale = 1.07f;
    float period = 0.9f;
    void Start() override {
        engine::Tweens::Scale(object(), scale, period).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    }
    const char* TypeName() const override { return "Breathe"; }
};

// Keeps the 16:9 background covering the screen: wider screens zoom in, narrower ones crop
// the sides.
class CoverScreen : public engine::Component {
public:
    void LateUpdate(float) override {
        auto* cam = GetComponent<engine::Camera>();
        cam->orthographicSize = 5.4f * std::min(1.0f, (16.0f / 9.0f) / cam->aspect());
    }
    const char* TypeName() const override { return "CoverScreen"; }
};

struct PlaneSpec {
    const char* name;
    const char* art;
    const char* layer;
    int order;
    float restY;
    // Where the layer starts when the background scrolls down from the sky.
    float startingOffset;
};

// Far layers move less than near ones.
const PlaneSpec PLANES[] = {
    {"Sky", "home/sky", "Background", 0, 5.4f, -5.4f},
    {"Clouds", "home/clouds", "Background", 1, 1.8f, -3.6f},
    {"HillsFar", "home/hills_far", "Far", 0, 0, -9.0f},
    {"Hospital", "home/hospital", "Default", 0, 0, -10.8f},
    {"Foreground", "home/foreground", "Foreground", 0, 0, -12.0f},
};

ParallaxScrollingAnimation* BuildBackground(Object* root) {
    Object* background = root->CreateChild("Background");
    auto* animation = background->AddComponent<ParallaxScrollingAnimation>();
    for (const PlaneSpec& entry : PLANES) {
        Object* plane = background->CreateChild(entry.name);
        plane->transform.SetLocalPosition({0, entry.restY, 0});
        auto* sr = plane->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite::FromPath(entry.art);
        sr->sortingLayerName = entry.layer;
        sr->sortingOrder = entry.order;
        animation->planes.push_back({plane, entry.startingOffset, entry.restY});
    }
    return animation;
}

engine::Label* Bold(engine::Label* label, engine::Color outline, float width) {
    label->bold = true;
    label->outlineWidth = width;
    label->outlineColor = outline;
    return label;
}

void BuildDebugControls(Object* content, HomeView* view);

void BuildHomeContent(Object* canvas, HomeView* view) {
    Object* content = UiStretch(canvas, "HomeContent");
    content->AddComponent<engine::CanvasGroup>();
    view->content = content->AddComponent<FadeableCanvasGroup>();

    Object* title = UiRect(content, "Title", {0.5f, 1}, {0.5f, 1}, {0, -36}, {1040, 190});
    Bold(UiLocalizedText(title, "Label", "welcome", 80, engine::Color::White()), palette::OUTLINE, 6);

    Object* play = UiRect(content, "PlayButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {300, 300});
    UiPicture(play, "ui/button_play");
    UiButton(play, [v = engine::Ref<HomeView>(view)] {
        if (v) v->OnStart();
    });
    play->AddComponent<Breathe>();

    Object* settings = UiRect(content, "SettingsButton", {1, 1}, {1, 1}, {-36, -36}, {150, 150});
    UiPicture(settings, "ui/button_settings");
    UiButton(settings, [v = engine::Ref<HomeView>(view)] {
        if (v) v->OnOpenSettings();
    });
    // Only the play button on the very first visit. The collections and parent-area buttons
    // join this list when their screens exist.
    view->tutorialLockedItems = {settings};

    if (DebugControlsShown()) BuildDebugControls(content, view);
}

// Development runs: scroll the background up and down (the view's test controls).
void BuildDebugControls(Object* content, HomeView* view) {
    struct Control { const char* name; const char* caption; void (HomeView::*action)(); float y; };
    const Control controls[] = {{"DebugScrollUpButton", "Scroll up", &HomeView::TestScrollingUp, 110},
                                {"DebugScrollDownButton", "Scroll down", &HomeView::TestScrollingDown, 24}};
    for (const Control& c : controls) {
        Object* button = UiRect(content, c.name, {1, 0}, {1, 0}, {-24, c.y}, {230, 70});
        UiPicture(button, "ui/button_wide_mint", false);
        UiButton(button, [v = engine::Ref<HomeView>(view), action = c.action] {
            if (v) (v.Get()->*action)();
        });
        Bold(UiText(button, "Label", c.caption, 28, engine::Color::White()), palette::OUTLINE, 2);
    }
}

engine::Label* RowLabel(Object* panel, const std::string& name, const char* textID, float y) {
    Object* row = UiRect(panel, name, {0, 1}, {0, 0.5f}, {100, y}, {500, 100});
    engine::Label* label = UiLocalizedText(row, "Label", textID, 50, palette::OUTLINE);
    label->alignment = engine::HorizontalAlign::Left;
    label->bold = true;
    return label;
}

Object* ToggleLook(Object* toggle, const char* name, const char* picture, const char* icon) {
    Object* look = UiStretch(toggle, name);
    UiPicture(look, picture);
    Object* sign = UiRect(look, "Icon", {0, 0.5f}, {1, 0.5f}, {-24, 0}, {110, 110});
    UiPicture(sign, icon);
    sign->GetComponent<engine::Image>()->raycastTarget = false;
    return look;
}

void BuildSettings(Object* canvas) {
    Object* screen = UiStretch(canvas, "SettingsScreen");
    auto* view = screen->AddComponent<SettingsView>();
    engine::Ref<SettingsView> self(view);

    Object* panel = UiRect(screen, "SettingsContent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {1200, 760});
    UiPicture(panel, "ui/panel", false);
    view->content = panel;

    Object* title = UiRect(panel, "SettingsTitle", {0.5f, 1}, {0.5f, 1}, {0, -36}, {900, 110});
    Bold(UiLocalizedText(title, "Label", "settings_title", 70, engine::Color::White()), palette::MINT_DARK, 4);

    Object* close = UiRect(panel, "SettingsCloseButton", {1, 1}, {0.5f, 0.5f}, {-44, -44}, {130, 130});
    UiPicture(close, "ui/button_close");
    UiButton(close, [self] {
        if (self) self->Close();
    });

    RowLabel(panel, "LanguageRow", "settings_language", -215);
    Object* dropdownObject = UiRect(panel, "LanguageDropdown", {1, 1}, {1, 0.5f}, {-100, -215}, {460, 128});
    UiPicture(dropdownObject, "ui/button_wide_mint", false);
    auto* dropdown = dropdownObject->AddComponent<engine::Dropdown>();
    for (const std::string& code : Language::supportedLanguages)
        dropdown->options.push_back({"Language_" + code, Language::Instance().GetText("language_name_" + code), code});
    dropdown->itemHeight = 76;
    dropdown->itemFontSize = 40;
    auto* caption = UiText(dropdownObject, "Caption", "", 48, palette::OUTLINE);
    caption->bold = true;
    dropdown->captionText = caption;
    // The caret that says "tap for a list".
    Object* caret = UiRect(dropdownObject, "Caret", {1, 0.5f}, {1, 0.5f}, {-34, 4}, {60, 60});
    UiText(caret, "Label", "\u25BC", 46, palette::MINT_DARK)->bold = true;
    dropdown->onItemChosen.Connect([self](int) {
        if (self) self->OnLanguageClick();
    });
    view->dropdown = dropdown;

    RowLabel(panel, "SoundRow", "settings_sound", -370);
    Object* toggleObject = UiRect(panel, "SoundToggle", {1, 1}, {1, 0.5f}, {-210, -370}, {240, 120});
    auto* toggle = toggleObject->AddComponent<SimpleToggle>();
    toggle->onContainer = ToggleLook(toggleObject, "On", "ui/toggle_on", "ui/sound_on");
    toggle->offContainer = ToggleLook(toggleObject, "Off", "ui/toggle_off", "ui/sound_off");
    toggleObject->AddComponent<engine::Image>()->color = engine::Color::Clear();
    UiButton(toggleObject, [t = engine::Ref<SimpleToggle>(toggle)] {
        if (t) t->OnClick();
    });
    view->audioToggle = toggle;

    Object* reset = UiRect(panel, "ResetButton", {0.5f, 0}, {0.5f, 0}, {0, 130}, {600, 144});
    UiPicture(reset, "ui/button_wide_coral", false);
    Bold(UiLocalizedText(reset, "Label", "settings_reset", 46, engine::Color::White()), palette::OUTLINE, 3);
    UiButton(reset, [self] {
        if (self) self->OnReset();
    });
    Object* hint = UiRect(panel, "ResetHint", {0.5f, 0}, {0.5f, 0}, {0, 50}, {1000, 70});
    UiLocalizedText(hint, "Label", "settings_reset_hint", 34, palette::OUTLINE);

    panel->SetActive(false);
}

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
    engine::SceneRegistry::Register(SceneNames::Home, [](engine::Scene& scene) {
        Object* root = scene.CreateRoot("Home");
        root->AddComponent<CheckFramework>();
        Object* camera = root->CreateChild("Home Camera");
        camera->transform.SetLocalPosition({0, 0, -10});
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographicSize = 5.4f;
        cam->backgroundColor = 0xBFE6FA;
        camera->AddComponent<CoverScreen>();

        auto* view = root->AddComponent<HomeView>();
        view->scrollingAnimation = BuildBackground(root);

        Object* canvas = scene.CreateRoot("HomeCanvas");
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        BuildHomeContent(canvas, view);
        BuildSettings(canvas);
        view->gate = BuildGate(canvas);
    });
}

}  // namespace content
