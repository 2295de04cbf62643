// The settings screen: the slides, the one sound switch, the reset and the language choice.
#include "HomeFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/StorageService.h"

namespace {

using State = QuillmossUtils::UIScreenMediator::State;

// Checks the settings screen inside the running game, driven by dispatched events and by taps on
// its controls. Results are read where they take effect: the mediator's state, the objects in the
// scene, the user state, the saved preferences and the log. A slide lasts 45 frames, so a test
// that needs a screen at rest first steps past it.
TEST_F(HomeFixture, SettingsSlideInAndOutInThreeQuartersOfASecond) {
    LoadHomeVisited();
    engine::Object* content = Find("SettingsContent");
    // The resting position, read before the first show moves the content; both slides must end
    // with the content back here.
    const float place = content->transform.localPosition().x;
    // Shown by event instead of through the gate, so the frame count starts exactly here: after 44
    // frames it still slides, and the 45th completes 0.75 s.
    context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Settings});
    EXPECT_LT(content->transform.localPosition().x, place - 1000);  // one screen width to the left
    runtime->StepFrames(44);
    EXPECT_EQ(settings().state(), State::Showing);
    runtime->StepFrames(1);
    EXPECT_EQ(settings().state(), State::Shown);
    EXPECT_FLOAT_EQ(content->transform.localPosition().x, place);
    // The back action is there only once the screen is shown, and goes as soon as closing starts.
    EXPECT_EQ(uiState().BackButtonActionIds().back(), "settings");

    int homeRequests = 0;
    context().dispatcher().AddListener(UIEventId::UI_SCREENS_SHOW, [&homeRequests](const mvc::Event& e) {
        const UIScreenIdList* ids = e.PayloadAs<UIScreenIdList>();
        // Counts a request only when its list is exactly Home; a null payload pointer adds 0.
        homeRequests += ids && *ids == UIScreenIdList{UIScreenId::Home};
    }).Release();
    Tap("SettingsCloseButton");
    EXPECT_EQ(uiState().BackButtonActionIds().back(), "home");
    runtime->StepFrames(43);  // 45 frames from the click, two of them in the tap
    EXPECT_EQ(settings().state(), State::Hiding);
    runtime->StepFrames(1);
    EXPECT_EQ(settings().state(), State::Hidden);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FLOAT_EQ(content->transform.localPosition().x, place);
    EXPECT_EQ(homeRequests, 1);  // closing always asks for the home screen
}

TEST_F(HomeAudioFixture, SoundSwitchSavesBothFlagsAndRestartsTheHouseMusic) {
    OpenSettings();
    AudioService& audio = context().injector().Get<AudioService>();
    // Another track is requested first, so finding the house music at the end proves a change
    // rather than a leftover.
    audio.PlayMusic(AudioId::MusicMission01);
    Tap("SoundToggle");
    EXPECT_FALSE(audio.effectsActive());
    EXPECT_FALSE(audio.musicActive());
    EXPECT_FALSE(ChildActive("SoundToggle", "On"));
    EXPECT_TRUE(ChildActive("SoundToggle", "Off"));
    // The stored text is parsed, not the live record, so the switch itself must have saved both
    // flags.
    UserState saved = UserState::FromJson(engine::Preferences::Shared().GetString("BRX_user_state", ""));
    EXPECT_FALSE(saved.musicActive);
    EXPECT_FALSE(saved.sfxActive);

    Tap("SoundToggle");
    saved = UserState::FromJson(engine::Preferences::Shared().GetString("BRX_user_state", ""));
    EXPECT_TRUE(saved.musicActive);
    EXPECT_TRUE(saved.sfxActive);
    EXPECT_TRUE(ChildActive("SoundToggle", "On"));
    runtime->StepFrames(60);
    auto* music = audio.component()->backgroundSource();
    ASSERT_TRUE(music->clip);
    EXPECT_NE(music->clip->name().find("music_house_01"), std::string::npos);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(HomeFixture, ResetClearsProgressKeepsPreferencesAndBringsHomeBack) {
    userState().language = "sv";
    userState().musicActive = false;
    userState().AddItemToCollection("bell", "reception");
    userState().AddProgressMarker("tuth0f");
    // Opening adds prhmvst as well, so the reset has that marker to clear too.
    OpenSettings();
    Tap("ResetButton");
    EXPECT_TRUE(userState().collections.empty());
    EXPECT_TRUE(userState().progressMarker.empty());
    EXPECT_EQ(userState().language, "sv");
    EXPECT_FALSE(userState().musicActive);
    EXPECT_EQ(settings().state(), State::Hiding);
    Seconds(SettingsView::UI_TRANSITION_DURATION + 0.6);
    EXPECT_EQ(home().state(), State::Shown);
    EXPECT_TRUE(Active("PlayButton"));
    // The next registration treats the player as new again.
    UnloadHome();
    LoadHome();
    EXPECT_FALSE(Active("SettingsButton"));
}

TEST_F(HomeFixture, ChoosingALanguageDispatchesTheChangeAlsoForTheCurrentOne) {
    OpenSettings();
    struct Case { const char* entry; const char* code; const char* title; };
    // The fixture sets English, so the first round picks the language already in use and must
    // still produce both log lines.
    for (const Case& c : {Case{"Language_en", "en", "Settings"}, Case{"Language_sv", "sv", "Inställningar"}}) {
        SCOPED_TRACE(c.code);
        log.Clear();
        // Two taps: the first opens the list, which makes the entry available for the second.
        Tap("LanguageDropdown");
        Tap(c.entry);
        EXPECT_TRUE(log.Contains(std::string("[ParentAreaMediator::OnLanguageChanged] Changing language=") + c.code));
        EXPECT_TRUE(log.Contains(std::string("[ChangeLanguage] Changing language to ") + c.code));
        EXPECT_EQ(userState().language, c.code);
        // The title changes on the open screen, without loading the scene again.
        EXPECT_EQ(Find("SettingsTitle")->FindChild("Label")->GetComponent<engine::Label>()->text, c.title);
        runtime->StepFrames(2);
    }
    // Shown again, the drop-down shows the language in use.
    Tap("SettingsCloseButton");
    Seconds(SettingsView::UI_TRANSITION_DURATION + 0.6);
    context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Settings});
    EXPECT_EQ(settingsView().selectedLanguage(), "sv");
    // The widget's value is checked beside the view's language code, since one could change
    // without the other.
    EXPECT_EQ(Find("LanguageDropdown")->GetComponent<engine::Dropdown>()->value(), 7);
}

}  // namespace
