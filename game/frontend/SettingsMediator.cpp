/*
 * Connects the settings view's signals to audio, saved user state and application events. The back
 * key is bound from Show to Hide, so it closes this screen only while the screen is in use.
 * Closing by button, back key or reset goes through Hide, and OnHidden then asks for the home
 * screen.
 */
#include "game/frontend/SettingsMediator.h"

#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/core/EventId.h"
#include "game/core/UserState.h"
#include "game/frontend/SettingsView.h"
#include "game/ui/UIState.h"
#include "mvc/Injector.h"

SettingsMediator::SettingsMediator(mvc::Injector& injector, SettingsView& view)
    : UIScreenMediator(injector, view),
      settingsView(view),
      audioService(injector.Get<AudioService>()),
      uiState(injector.Get<UIState>()),
      userState(injector.Get<UserState>()) {}

void SettingsMediator::OnRegister() {
    UIScreenMediator::OnRegister();
    _onClose = settingsView.onClose.Connect([this] { OnClose(); });
    _onLanguageChanged = settingsView.onLanguageChanged.Connect([this] { OnLanguageChanged(); });
    _onToggleAudio = settingsView.onToggleAudio.Connect([this] { OnToggleAudio(); });
    _onReset = settingsView.onReset.Connect([this] { OnReset(); });
    // Set before the curtain is told to open, so the switch already shows the current state when
    // the screen becomes visible.
    settingsView.SetAudioToggle(audioService.effectsActive());
    dispatcher.Dispatch(EventId::UI_TRANSITION_HIDE);
}

void SettingsMediator::Show() {
    uiState.AddBackButtonAction(BACK_BUTTON_ACTION_ID, [this] { OnClose(); });
    UIScreenMediator::Show();
}

void SettingsMediator::Hide() {
    // Removed as the hide begins, so the back key cannot ask for a second close during the slide
    // out.
    uiState.RemoveBackButtonAction(BACK_BUTTON_ACTION_ID);
    UIScreenMediator::Hide();
}

void SettingsMediator::OnHidden() {
    UIScreenMediator::OnHidden();
    // Requested from OnHidden and not from OnClose, so that every way of hiding this screen leads
    // back home.
    dispatcher.Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Home});
}

void SettingsMediator::OnLanguageChanged() {
    audioService.PlayEffect(AudioId::UIButtonClickedStandard);
    std::string language = settingsView.selectedLanguage();
    engine::Log::Info("[ParentAreaMediator::OnLanguageChanged] Changing language={0}", language);
    dispatcher.Dispatch(EventId::CHANGE_LANGUAGE, language);
}

void SettingsMediator::OnClose() {
    if (acceptingInput()) Hide();
}

void SettingsMediator::OnToggleAudio() {
    audioService.SetEffectsActive(!audioService.effectsActive());
    // Music copies the new effects state instead of flipping its own, which brings the two
    // together if they differed: with effects off and music on, one tap leaves both on.
    audioService.SetMusicActive(audioService.effectsActive());
    settingsView.SetAudioToggle(audioService.effectsActive());
    // Both flags are read back from the service and stored before the save event below, so that
    // the save includes them.
    userState.musicActive = audioService.musicActive();
    userState.sfxActive = audioService.effectsActive();
    if (audioService.musicActive()) audioService.PlayMusic(AudioId::MusicHouse01);
    dispatcher.Dispatch(EventId::SAVE_USER_STATE);
}

void SettingsMediator::OnReset() {
    // The reset is sent whether or not the screen accepts input; the flag decides only about the
    // closing.
    dispatcher.Dispatch(EventId::RESET_USER);
    if (acceptingInput()) Hide();
}
