// The settings screen: the slides, the one sound switch, the reset and the language choice.
#include "HomeFixture.h"

#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/StorageService.h"
#include "game/ui/HoldButton.h"

namespace {

using State = QuillmossUtils::UIScreenMediator::State;

// The frame counts work at 60 frames a second: 0.75 s × 60 = 45 frames, so after 44 the screen
// must still be moving and the 45th must finish the slide.
TEST_F(HomeFixture, SettingsSlideInAndOutInThreeQuartersOfASecond) {
    LoadHomeVisited();
    engine::Object* content = Find("SettingsContent");
    // Read before the show request, because the request moves the content aside at once; the check
    // after it runs before any frame has been stepped.
    const float place = content->transform.localPosition().x;
    context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Settings});
    EXPECT_LT(content->transform.localPosition().x, place - 1000);  // one screen width to the left
    runtime->StepFrames(44);
    EXPECT_EQ(settings().state(), State::Showing);
    runtime->StepFrames(1);
    EXPECT_EQ(settings().state(), State::Shown);
    EXPECT_FLOAT_EQ(content->transform.localPosition().x, place);
    EXPECT_EQ(uiState().BackButtonActionIds().back(), "settings");

    int homeRequests = 0;
    // Counts only requests whose list is exactly the home screen. A payload of another type gives
    // a null pointer and adds nothing.
    context().dispatcher().AddListener(UIEventId::UI_SCREENS_SHOW, [&homeRequests](const mvc::Event& e) {
        const UIScreenIdList* ids = e.PayloadAs<UIScreenIdList>();
        homeRequests += ids && *ids == UIScreenIdList{UIScreenId::Home};
    }).Release();
    Tap("SettingsCloseButton");
    // The back action switches to home as soon as closing starts, while the settings are still
    // sliding out.
    EXPECT_EQ(uiState().BackButtonActionIds().back(), "home");
    runtime->StepFrames(43);  // 45 frames from the click, two of them in the tap
    EXPECT_EQ(settings().state(), State::Hiding);
    runtime->StepFrames(1);
    EXPECT_EQ(settings().state(), State::Hidden);
    EXPECT_FALSE(content->activeSelf());
    // Once hidden, the content is back at its resting place instead of staying off screen.
    EXPECT_FLOAT_EQ(content->transform.localPosition().x, place);
    EXPECT_EQ(homeRequests, 1);  // closing always asks for the home screen
}

TEST_F(HomeAudioFixture, SoundSwitchSavesBothFlagsAndRestartsTheHouseMusic) {
    OpenSettings();
    AudioService& audio = context().injector().Get<AudioService>();
    // A mission track plays first, so that the last checks can tell a restart with the house music
    // from a mere resume of what was playing.
    audio.PlayMusic(AudioId::MusicMission01);
    Tap("SoundToggle");
    EXPECT_FALSE(audio.effectsActive());
    EXPECT_FALSE(audio.musicActive());
    EXPECT_FALSE(ChildActive("SoundToggle", "On"));
    EXPECT_TRUE(ChildActive("SoundToggle", "Off"));
    // Parses the stored text instead of asking the live user state, which proves that the tap
    // itself wrote both flags to the preferences.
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
    // Must be an ASSERT: the next line dereferences the clip, and a missing one would crash the
    // test instead of failing it.
    ASSERT_TRUE(music->clip);
    EXPECT_NE(music->clip->name().find("music_house_01"), std::string::npos);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(HomeFixture, ResetClearsProgressKeepsPreferencesAndBringsHomeBack) {
    userState().language = "sv";
    userState().musicActive = false;
    userState().AddItemToCollection("bell", "reception");
    userState().AddProgressMarker("tuth0f");
    OpenSettings();
    Hold("ResetButton", HoldButton::HOLD_SECONDS);
    EXPECT_TRUE(userState().collections.empty());
    EXPECT_TRUE(userState().progressMarker.empty());
    EXPECT_EQ(userState().language, "sv");
    EXPECT_FALSE(userState().musicActive);
    // Nobody tapped the close button: the completed hold also starts hiding the screen.
    EXPECT_EQ(settings().state(), State::Hiding);
    // Waits out the slide and a little more, so that home has time to reach its shown state.
    Seconds(SettingsView::UI_TRANSITION_DURATION + 0.6);
    EXPECT_EQ(home().state(), State::Shown);
    EXPECT_TRUE(Active("PlayButton"));
    // The next registration treats the player as new again.
    UnloadHome();
    LoadHome();
    EXPECT_FALSE(Active("SettingsButton"));
}

TEST_F(HomeFixture, ResetActsOnlyAfterAHoldOfThreeSecondsAndKeepsTheReplacedRecordAside) {
    userState().AddItemToCollection("bell", "reception");
    userState().AddProgressMarker("tuth0f");
    OpenSettings();
    // Taken after the screen has opened, so anything that opening it changes in the record is
    // already part of the text compared below.
    const std::string before = userState().ToJson();
    const HoldButton& hold = *Find("ResetButton")->GetComponent<HoldButton>();
    const engine::Image& ring = *Find("ResetButton")->FindChild("HoldRing/Fill")->GetComponent<engine::Image>();
    // Taps, and holds that let go before the ring is full, reset nothing; the ring empties.
    for (double held : {0.0, 0.5, 2.9}) {
        SCOPED_TRACE(held);
        // Zero stands for ten quick taps in a row instead of one hold.
        if (held == 0) {
            for (int i = 0; i < 10; ++i) Tap("ResetButton");
        } else {
            Hold("ResetButton", held);
            // For 2.9 of 3 seconds the ring must be above 0.967 - 0.1 = 0.867.
            EXPECT_GT(ring.fillAmount, held / HoldButton::HOLD_SECONDS - 0.1);  // less the frame of letting go
        }
        Seconds(HoldButton::DRAIN_SECONDS + 0.05);
        // Exactly zero, not nearly: each round has to begin with an empty ring, or leftover fill
        // would shorten the next hold.
        EXPECT_EQ(ring.fillAmount, 0);
        EXPECT_EQ(userState().ToJson(), before);
        EXPECT_EQ(settings().state(), State::Shown);
        // The log is not cleared between rounds, so this covers the earlier ones too.
        EXPECT_FALSE(log.Contains("[ResetUserCommand]"));
    }
    // Held on: the ring fills over three seconds, then the reset happens once.
    engine::Vec2 p = Find("ResetButton")->GetComponent<engine::RectTransform>()->ScreenCenter();
    // The touch is injected by hand because the ring has to be inspected halfway, with the finger
    // still down.
    input->InjectTouchDown(1, p);
    Seconds(1.5);
    // 1.5 of 3 seconds is 0.5; the tolerance of 0.02 allows 0.06 s, between three and four frames.
    EXPECT_NEAR(hold.progress(), 0.5f, 0.02f);
    EXPECT_NEAR(ring.fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(userState().collections.empty());
    Seconds(1.5);
    // The finger is still down here, so the reset comes from the ring filling up and not from
    // letting go.
    EXPECT_TRUE(userState().collections.empty());
    EXPECT_TRUE(userState().progressMarker.empty());
    // Of the three markers this test adds only one; the other two are in the record without its
    // doing.
    EXPECT_EQ(log.Count("[ResetUserCommand] Resetting the player's progress (1 collections, 3 progress markers); the replaced record is kept under the key BRX_user_state.replaced.1"), 1);
    EXPECT_EQ(engine::Preferences::Shared().GetString("BRX_user_state.replaced.1"), before);
    // Holding on for two more seconds and then letting go must not set off a second reset.
    Seconds(2);
    input->InjectTouchUp(1, p);
    runtime->StepFrames(1);
    EXPECT_EQ(log.Count("[ResetUserCommand]"), 1);
    // What was kept aside reads back as the record it was.
    EXPECT_EQ(UserState::FromJson(engine::Preferences::Shared().GetString("BRX_user_state.replaced.1")).ToJson(), before);
}

// A child let loose on the settings screen: taps anywhere, fast and slow, never a reset.
TEST_F(HomeFixture, RandomTapsOnTheSettingsScreenResetNothing) {
    userState().AddItemToCollection("bell", "reception");
    OpenSettings();
    // The fixed seed repeats the same taps on every run, so a failure can be reproduced.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(0, static_cast<float>(runtime->screenWidth())), y(0, static_cast<float>(runtime->screenHeight()));
    // The longest press is 40 frames, two thirds of a second, far short of the three seconds a
    // reset needs.
    std::uniform_int_distribution<int> frames(1, 40);
    for (int tap = 0; tap < 400; ++tap) {
        engine::Vec2 p{x(random), y(random)};
        // Every fourth tap, 100 of the 400, goes straight to the reset button, which random points
        // might seldom hit.
        if (tap % 4 == 0) p = Find("ResetButton")->GetComponent<engine::RectTransform>()->ScreenCenter();
        input->InjectTouchDown(1, p);
        runtime->StepFrames(frames(random));
        input->InjectTouchUp(1, p);
        runtime->StepFrames(frames(random));
        // A random tap can close the screen. It is opened again once fully hidden, or the
        // remaining taps would miss the settings.
        if (settings().state() == State::Hidden) context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Settings});
    }
    EXPECT_FALSE(log.Contains("[ResetUserCommand]"));
    EXPECT_EQ(userState().collections.size(), 1u);
}

TEST_F(HomeFixture, ChoosingALanguageDispatchesTheChangeAlsoForTheCurrentOne) {
    OpenSettings();
    struct Case { const char* entry; const char* code; const char* title; };
    // The order matters: Swedish comes last and is the language expected when the screen is shown
    // again.
    for (const Case& c : {Case{"Language_en", "en", "Settings"}, Case{"Language_sv", "sv", "Inställningar"}}) {
        SCOPED_TRACE(c.code);
        // Without clearing, messages from the previous round could satisfy the checks of this one.
        log.Clear();
        Tap("LanguageDropdown");
        Tap(c.entry);
        EXPECT_TRUE(log.Contains(std::string("[ParentAreaMediator::OnLanguageChanged] Changing language=") + c.code));
        EXPECT_TRUE(log.Contains(std::string("[ChangeLanguage] Changing language to ") + c.code));
        EXPECT_EQ(userState().language, c.code);
        EXPECT_EQ(Find("SettingsTitle")->FindChild("Label")->GetComponent<engine::Label>()->text, c.title);
        runtime->StepFrames(2);
    }
    // Shown again, the drop-down shows the language in use.
    Tap("SettingsCloseButton");
    Seconds(SettingsView::UI_TRANSITION_DURATION + 0.6);
    context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::Settings});
    // No frame is stepped after the request, so the selection has to be brought up to date while
    // the show event is handled.
    EXPECT_EQ(settingsView().selectedLanguage(), "sv");
    EXPECT_EQ(Find("LanguageDropdown")->GetComponent<engine::Dropdown>()->value(), 7);
}

}  // namespace
