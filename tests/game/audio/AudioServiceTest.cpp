// The audio service on the dummy device: effects by id with variants and localizations, the
// switches, loops per id from the pool, and the music cross-fade on the game clock.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioIdHelper.h"
#include "game/audio/AudioIdPlayer.h"
#include "game/audio/AudioLibrary.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/SceneNames.h"
#include "mvc/Context.h"

namespace {

// A mono clip at 22050 samples a second, all of one constant value. Two seconds make 44100
// samples, which is the duration=2 the log test expects.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050), 1000);
    return engine::AudioClip::FromSamples(name, samples.data(), samples.size(), 1, 22050);
}

// Each test gets its own runtime, audio, library and service. The order of the members matters:
// `audio` is built on `runtime`, and members are destroyed in reverse, so `runtime` outlives the
// rest.
struct AudioServiceTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Audio audio{runtime};
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    mvc::Context context;  // where plain components find the service
    std::unique_ptr<AudioService> service;
    engine::LogCapture log;

    AudioServiceTest() {
        for (const char* n : {"songA", "songB", "songC", "click1", "click2", "click3", "hallo", "hum"}) clips[n] = Tone(n, 2.0);
        // Registered before Setup so that the library is there when the service's component asks
        // for it. The callback captures the fixture and reads `clips` when it runs, so it may only
        // run while this fixture lives.
        engine::Prefab::Register(AudioServiceComponent::AUDIO_LIBRARY_PATH, [this](engine::Object& root) {
            auto* lib = root.AddComponent<AudioLibrary>();
            auto add = [&](AudioId id, const char* clip, float volume, AudioLocalizationId loc = AudioLocalizationId::None) {
                lib->items.push_back(std::make_shared<AudioLibrary::Item>(AudioLibrary::Item{id, clip ? clips[clip] : nullptr, volume, loc}));
            };
            // The three tracks have different volumes, so a fade test can tell from the level
            // which track it is hearing.
            add(AudioId::MusicHouse01, "songA", 0.5f);
            add(AudioId::MusicHouse02, "songB", 0.8f);
            add(AudioId::MusicHouse03, "songC", 0.6f);
            // Three items under one id are the variants of that effect.
            add(AudioId::UIButtonClickedStandard, "click1", 1);
            add(AudioId::UIButtonClickedStandard, "click2", 1);
            add(AudioId::UIButtonClickedStandard, "click3", 1);
            add(AudioId::StaffAskForItem, "hallo", 1, AudioLocalizationId::English);
            add(AudioId::TruckDriving, "hum", 0.4f);
            // An item that exists but has no clip, unlike an id that is absent from the library.
            add(AudioId::FireBurning, nullptr, 1);
        });
        runtime.scenes().CreateScene(SceneNames::Init);
        service = std::make_unique<AudioService>();
        service->Setup(runtime.scenes().activeScene());
        context.injector().BindReference(*service);
    }
    // The scenes go first, while the service is still there for components that call it as they
    // are torn down. The explicit reset then ends the service before `log`, which as the last
    // member would otherwise be destroyed ahead of it.
    ~AudioServiceTest() override {
        runtime.scenes().UnloadAll();
        service.reset();
    }
    engine::AudioSource& music() { return *service->component()->backgroundSource(); }
    // Counts 60 frames to a second, so 0.3 s is 18 frames. Adding 0.5 rounds to the nearest frame,
    // as the cast alone would drop one whenever the product falls just short of a whole number.
    void Seconds(double s) { runtime.StepFrames(static_cast<int>(s * 60 + 0.5)); }
};

// The fixture has already called Setup, so the call here is the second and must not add another
// "Audio Service" root. Both switches start on.
TEST_F(AudioServiceTest, SetUpMakesTheServiceObjectOnce) {
    EXPECT_EQ(mvc::FindInContext<AudioService>(), service.get());
    service->Setup(runtime.scenes().activeScene());
    int count = 0;
    for (auto* root : runtime.scenes().GetScene(SceneNames::Init)->Roots()) count += root->name == "Audio Service";
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(service->effectsActive());
    EXPECT_TRUE(service->musicActive());
}

TEST_F(AudioServiceTest, EffectsLogPickVariantsAndHonourTheSwitch) {
    service->PlayEffect(AudioId::UIButtonClickedStandard);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Requested to play UIButtonClickedStandard"));
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Found clip for id=UIButtonClickedStandard duration=2"));
    EXPECT_EQ(audio.PlayingOneShotCount(), 1);
    std::set<std::string> heard;
    // Enough plays to hear all three variants: with even random picks, a given one stays out with
    // a chance of (2/3)^60, far below one in a billion. The channels are read after every play,
    // and idle ones give no clip.
    for (int i = 0; i < 60; ++i) {
        service->PlayEffect(AudioId::UIButtonClickedStandard);
        for (int c = 0; c < audio.ChannelCount(); ++c)
            if (auto clip = audio.CurrentClip({c})) heard.insert(clip->name());
    }
    EXPECT_TRUE(heard.count("click1") && heard.count("click2") && heard.count("click3"));

    log.Clear();
    service->SetEffectsActive(false);
    service->PlayEffect(AudioId::UIButtonClickedStandard);
    service->PlayLoop(AudioId::TruckDriving);
    // An empty log shows that both calls give up before their first message, not merely that no
    // sound starts.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioServiceTest, MissingClipsWarnWithoutFallingBackToOtherLocalizations) {
    service->PlayLocalizedEffect(AudioId::StaffAskForItem, AudioLocalizationId::German);
    EXPECT_TRUE(log.Contains("[AudioServiceComponent] Could not find audio clip for id=StaffAskForItem localization=German"));
    EXPECT_EQ(audio.PlayingOneShotCount(), 0);
    service->PlayEffect(AudioId::StaffAskForItem);  // only an English recording: None finds nothing
    EXPECT_TRUE(log.Contains("id=StaffAskForItem localization=None"));
    service->PlayLocalizedEffect(AudioId::StaffAskForItem, AudioLocalizationId::English);
    EXPECT_EQ(audio.PlayingOneShotCount(), 1);
    // A missing recording is worth a warning but must not be logged as an error.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(AudioServiceTest, LoopsRunOncePerIdFromThePoolAndStopWithTheSwitch) {
    service->PlayLoop(AudioId::TruckDriving);
    service->PlayLoop(AudioId::TruckDriving);
    // The second PlayLoop finds the id already looping and neither starts nor logs anything.
    EXPECT_EQ(log.Count("[AudioServiceComponent] Starting loop id=TruckDriving"), 1);
    EXPECT_TRUE(service->component()->IsLooping(AudioId::TruckDriving));
    service->StopLoop(AudioId::TruckDriving);
    service->StopLoop(AudioId::TruckDriving);  // safe when nothing loops
    EXPECT_EQ(log.Count("[AudioServiceComponent] Stopping loop id=TruckDriving"), 1);
    service->PlayLoop(AudioId::TruckDriving);  // reuses the returned channel
    EXPECT_EQ(audio.LoopChannelCount(), 1);
    service->PlayLoop(AudioId::FireBurning);  // no clip: nothing
    EXPECT_FALSE(service->component()->IsLooping(AudioId::FireBurning));
    service->SetEffectsActive(true);  // writing the switch stops every loop, also when switching on
    // This loop was started again above and was still running until the switch was written.
    EXPECT_FALSE(service->component()->IsLooping(AudioId::TruckDriving));
}

TEST_F(AudioServiceTest, MusicCrossFadesAndKeepsARunningTrack) {
    service->PlayMusic(AudioId::MusicHouse01);
    // With nothing playing before it, the first track is at its full 0.5 after one frame, without
    // a fade in.
    runtime.StepFrames(1);
    EXPECT_EQ(music().clip, clips["songA"]);
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
    service->PlayMusic(AudioId::MusicHouse01);  // the same track: no restart, no fade
    EXPECT_FALSE(music().channel() && audio.IsFading(music().channel()));

    service->PlayMusic(AudioId::MusicHouse02);
    // A change takes 0.6 s out and 0.6 s in. Halfway out, song A is at 0.5 / 2 = 0.25 and still
    // the current clip. One frame moves the volume by 0.5 / 36, about 0.014, so the tolerance of
    // 0.01 notices a fade that is a frame off.
    Seconds(0.3);
    EXPECT_EQ(music().clip, clips["songA"]);
    EXPECT_NEAR(music().volume(), 0.25f, 0.01f);
    Seconds(0.3);
    EXPECT_EQ(music().clip, clips["songB"]);  // faded out after 0.6 s, B starts
    // Halfway in, song B is at 0.8 / 2 = 0.4, and it reaches its own 0.8 after another 0.3 s.
    Seconds(0.3);
    EXPECT_NEAR(music().volume(), 0.4f, 0.02f);
    Seconds(0.3);
    EXPECT_NEAR(music().volume(), 0.8f, 0.001f);

    // A third request during a fade-out starts a new fade-out from where the volume is.
    service->PlayMusic(AudioId::MusicHouse01);
    Seconds(0.3);
    float mid = music().volume();
    EXPECT_NEAR(mid, 0.4f, 0.02f);
    service->PlayMusic(AudioId::MusicHouse03);
    // The new fade-out takes its full 0.6 s from about 0.4, so 0.3 s later the volume is near 0.2.
    // Had the old fade run on, it would be at 0 by now.
    Seconds(0.3);
    EXPECT_NEAR(music().volume(), mid / 2, 0.02f);
    Seconds(0.3);
    EXPECT_EQ(music().clip, clips["songC"]);
    // Slightly longer than the 0.6 s fade in, so song C has settled at its full volume. Song A,
    // asked for in between, was replaced before it could start.
    Seconds(0.7);
    EXPECT_NEAR(music().volume(), 0.6f, 0.001f);
    EXPECT_NE(music().clip, clips["songA"]);
}

TEST_F(AudioServiceTest, MusicWithoutAClipStopsAndTheSwitchStopsTheMusic) {
    service->PlayMusic(AudioId::MusicHouse01);
    runtime.StepFrames(1);
    EXPECT_TRUE(music().isPlaying());
    service->PlayMusic(AudioId::MusicMission01);  // not in this library
    // Checked without stepping a frame: an id with no clip stops the running track at once instead
    // of fading it out. The same holds for the switch below.
    EXPECT_FALSE(music().isPlaying());
    service->PlayMusic(AudioId::MusicHouse01);
    service->SetMusicActive(false);
    EXPECT_FALSE(music().isPlaying());
    service->PlayMusic(AudioId::MusicHouse01);
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(AudioServiceTest, IdPlayerLoopsWhileEnabled) {
    engine::Object* o = runtime.scenes().GetScene(SceneNames::Init)->CreateRoot("Engine");
    // Inactive while the fields are set, so that the player is first enabled with its id and flags
    // in place. Activating the object then starts the loop, and deactivating it must stop it.
    o->SetActive(false);
    auto* player = o->AddComponent<AudioIdPlayer>();
    player->audioId = AudioId::TruckDriving;
    player->loop = true;
    player->playOnEnable = true;
    o->SetActive(true);
    EXPECT_TRUE(service->component()->IsLooping(AudioId::TruckDriving));
    o->SetActive(false);
    EXPECT_FALSE(service->component()->IsLooping(AudioId::TruckDriving));
}

// Codes are matched by exact case, so "DE" is not European and "Ko" gives None, just like "th", a
// code with no localization of its own.
TEST(AudioHelperTest, LanguageChoices) {
    for (const char* eu : {"de", "fr", "it", "nl", "sv"}) EXPECT_TRUE(AudioIdHelper::UseEuropeanSound(eu)) << eu;
    for (const char* other : {"en", "es", "pt", "ja", "DE"}) EXPECT_FALSE(AudioIdHelper::UseEuropeanSound(other)) << other;
    EXPECT_EQ(AudioLocalizationIdHelper::ToAudioLocalizationId("pt"), AudioLocalizationId::Portugese);
    EXPECT_EQ(AudioLocalizationIdHelper::ToAudioLocalizationId("ko"), AudioLocalizationId::Korean);
    EXPECT_EQ(AudioLocalizationIdHelper::ToAudioLocalizationId("Ko"), AudioLocalizationId::None);
    EXPECT_EQ(AudioLocalizationIdHelper::ToAudioLocalizationId("th"), AudioLocalizationId::None);
}

}  // namespace
