#pragma once
// SettingsMediator: the settings screen's go-between: language change, the one sound switch for
// effects and music, the reset of progress; closing always brings the home screen back.

#include "engine/core/Connection.h"
#include "game/ui/UIScreenMediator.h"

class AudioService;
class SettingsView;
class UIState;
class UserState;

class SettingsMediator : public QuillmossUtils::UIScreenMediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "settings";

    SettingsMediator(mvc::Injector& injector, SettingsView& view);

    SettingsView& settingsView;
    AudioService& audioService;
    UIState& uiState;
    UserState& userState;

    UIScreenId screenId() const override { return UIScreenId::Settings; }
    void OnRegister() override;
    void Show() override;
    void Hide() override;
    void OnHidden() override;
    void OnLanguageChanged();
    void OnClose();
    void OnToggleAudio();
    void OnReset();

private:
    engine::Connection _onClose, _onLanguageChanged, _onToggleAudio, _onReset;
};
