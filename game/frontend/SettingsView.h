#pragma once
// SettingsView: the settings screen: the language drop-down, the sound switch and the reset
// button on a panel that slides in from the left and out to the left. The reset acts only when
// its button is held until its ring is full, a second act past the gate that taps do not pass.

#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "game/ui/UIScreenView.h"

namespace engine {
class Dropdown;
class Object;
}  // namespace engine

class HoldButton;
class SimpleToggle;

class SettingsView : public QuillmossUtils::UIScreenView {
public:
    // Seconds of the slide in and of the slide out.
    static constexpr float UI_TRANSITION_DURATION = 0.75f;

    engine::Signal<> onLanguageChanged;
    engine::Signal<> onClose;
    engine::Signal<> onToggleAudio;
    engine::Signal<> onReset;

    // The panel that slides in and out.
    engine::Ref<engine::Object> content;
    // The language choice; its entries follow `languages`.
    engine::Ref<engine::Dropdown> dropdown;
    // The supported languages, copied when the view is created.
    std::vector<std::string> languages;
    engine::Ref<SimpleToggle> audioToggle;
    // The reset: raises onReset once it has been held for HoldButton::HOLD_SECONDS.
    engine::Ref<HoldButton> resetButton;

    // The language of the drop-down's selected entry.
    std::string selectedLanguage() const;
    void Show() override;
    void Hide() override;
    void CancelCurrentTransition() override;
    // Bound to the controls.
    void OnLanguageClick() { onLanguageChanged.Raise(); }
    void Close() { onClose.Raise(); }
    void OnToggleAudio() { onToggleAudio.Raise(); }
    void OnReset() { onReset.Raise(); }
    void SetAudioToggle(bool active);
    const char* TypeName() const override { return "SettingsView"; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;

private:
    float ScreenWidth() const;
    engine::Tween _slide;
    engine::Vec3 _place{};
    engine::Connection _onToggleClicked;
    engine::Connection _onResetHeld;
};
