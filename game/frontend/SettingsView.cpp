/*
 * Slides the settings panel in from the left and out again, and carries the language list and the
 * sound switch for its owner. The resting position is taken once on waking, and each showing
 * starts one screen width to the left of it. The dropdown works by index into the languages list,
 * both when the current language is preselected and when the choice is read back.
 */
#include "game/frontend/SettingsView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/SimpleToggle.h"
#include "game/ui/HoldButton.h"
#include "game/language/Language.h"
#include "mvc/Context.h"

void SettingsView::OnViewAwake() {
    languages = Language::supportedLanguages;
    // Must be read before any slide moves the content, since Show and CancelCurrentTransition both
    // return to it.
    if (engine::Object* c = content.Get()) _place = c->transform.localPosition();
    if (SimpleToggle* toggle = audioToggle.Get()) _onToggleClicked = toggle->onClicked.Connect([this] { OnToggleAudio(); });
    if (HoldButton* reset = resetButton.Get()) _onResetHeld = reset->onHeld.Connect([this] { OnReset(); });
}

void SettingsView::OnViewDestroy() {
    _onToggleClicked.Disconnect();
    _onResetHeld.Disconnect();
}

std::string SettingsView::selectedLanguage() const {
    engine::Dropdown* d = dropdown.Get();
    // With three languages only 0 to 2 are valid; a negative or larger index, or no dropdown,
    // gives the default language.
    if (!d || d->value() < 0 || static_cast<size_t>(d->value()) >= languages.size()) return Language::DEFAULT_LANGUAGE;
    return languages[static_cast<size_t>(d->value())];
}

float SettingsView::ScreenWidth() const {
    engine::Object* c = content.Get();
    auto* rt = c ? c->GetComponent<engine::RectTransform>() : nullptr;
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    return canvas ? canvas->size().x : engine::Canvas::REFERENCE_WIDTH;
}

void SettingsView::Show() {
    engine::Object* c = content.Get();
    if (!c) {
        onShown.Raise();
        return;
    }
    c->SetActive(true);
    // With a resting x of 50 and a canvas 1000 wide, the slide starts at -950 and ends at 50.
    c->transform.SetLocalPosition({_place.x - ScreenWidth(), _place.y, _place.z});
    _slide = engine::Tweens::LocalMoveX(c, _place.x, UI_TRANSITION_DURATION).SetEase(engine::Ease::OutBack).OnComplete([this] {
        _slide = {};
        onShown.Raise();
    });
    if (engine::Dropdown* d = dropdown.Get()) {
        const Language* language = mvc::FindInContext<Language>();
        auto at = language ? std::find(languages.begin(), languages.end(), language->GetCurrent()) : languages.end();
        // Set without notifying, so that preselecting the current language is not taken for a
        // choice by the user. A language not in the list leaves the dropdown as it was.
        if (at != languages.end()) d->SetValueWithoutNotify(static_cast<int>(at - languages.begin()));
    }
}

void SettingsView::Hide() {
    engine::Object* c = content.Get();
    if (!c) {
        onHidden.Raise();
        return;
    }
    engine::Vec3 remembered = c->transform.localPosition();
    _slide = engine::Tweens::LocalMoveX(c, remembered.x - ScreenWidth(), UI_TRANSITION_DURATION)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([this, remembered] {
                     _slide = {};
                     onHidden.Raise();
                     // Listeners of onHidden run before this, while the content is still active
                     // and off screen, so it is looked up afresh in case they removed it. The
                     // position is then put back for the next use.
                     if (engine::Object* o = content.Get()) {
                         o->transform.SetLocalPosition(remembered);
                         o->SetActive(false);
                     }
                 });
}

void SettingsView::CancelCurrentTransition() {
    if (_slide) _slide.Kill(false);
    _slide = {};
    // Puts the content back at rest even if the slide stopped midway; whether it is active is left
    // unchanged.
    if (engine::Object* c = content.Get()) c->transform.SetLocalPosition(_place);
}

void SettingsView::SetAudioToggle(bool active) {
    if (SimpleToggle* toggle = audioToggle.Get()) toggle->Set(active);
}
