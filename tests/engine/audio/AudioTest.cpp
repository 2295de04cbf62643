// The audio layer's record on the game clock: overlapping one-shots, the loop pool, fades that
// are cancelled and restarted, the music channel, and silence without a device.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "../SourceDir.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"

using engine::Audio;
using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioLoop;

namespace {

// Checks what the audio layer reports about channels, volumes and clips by stepping a runtime a
// fixed number of frames and asking again, so no test waits for real sound. The parameterised
// tests run once with a device and once with an open that fails, and expect the same record from
// both; only what the mixer itself reports and whether samples are decoded may differ. The plain
// tests at the end build their own objects, because they check how the device opens and how a clip
// load fails.
enum class Output { DummyDevice, NoDevice };

std::string TestData() { return SourceDir() + "/tests/data"; }

// Points the data folder at tests/data for the length of a test.
struct DataRootScope {
    // Initialised before the constructor body runs, so it holds the folder from before the switch,
    // which the destructor then puts back.
    std::string previous = engine::Resources::DataRoot();
    DataRootScope() { engine::Resources::SetDataRoot(TestData()); }
    ~DataRootScope() { engine::Resources::SetDataRoot(previous); }
};

engine::AudioDef DefFor(Output output) {
    engine::AudioDef def;
    // The dummy case leaves the def at its defaults.
    if (output == Output::NoDevice) def.driver = "rh-no-such-driver";  // makes the open fail
    return def;
}

// Frames of the runtime's fixed step until `micros` have passed.
int FramesFor(const engine::Runtime& runtime, int64_t micros) {
    return static_cast<int>((micros + runtime.fixedFrameMicros() - 1) / runtime.fixedFrameMicros());
}

// The order of the members matters. The data folder is switched before the clips load from it, the
// log capture is in place before the device opens, and the runtime exists before the audio that
// takes it. Destruction runs the other way, so the audio goes before its runtime and the folder is
// restored last.
struct AudioTest : ::testing::TestWithParam<Output> {
    DataRootScope data;
    engine::LogCapture log;
    engine::Runtime runtime;
    Audio audio{runtime, DefFor(GetParam())};
    std::shared_ptr<AudioClip> blip = AudioClip::Load("blip.wav");
    std::shared_ptr<AudioClip> hum = AudioClip::Load("hum");  // finds hum.ogg
};

TEST_P(AudioTest, ClipsKnowTheirLengthWithOrWithoutDevice) {
    ASSERT_TRUE(blip);
    ASSERT_TRUE(hum);
    // blip.wav: 5512 frames at 22050 Hz; hum.ogg: half a second.
    EXPECT_NEAR(blip->length(), 5512.0 / 22050.0, 0.001);
    EXPECT_NEAR(hum->length(), 0.5, 0.001);
    EXPECT_EQ(blip->name(), "blip.wav");
}

TEST_P(AudioTest, OneShotsOverlapOnSeparateChannelsUntilTheirLengthPasses) {
    ASSERT_TRUE(blip);
    std::vector<AudioChannel> channels;
    // Read before the first play, since the count may grow as the layer makes channels.
    const int count = audio.ChannelCount() + 4;  // more than the initial channels: the layer makes more
    for (int i = 0; i < count; ++i) channels.push_back(audio.PlayOneShot(blip, 0.5f));
    for (size_t i = 0; i < channels.size(); ++i) {
        ASSERT_TRUE(channels[i]);
        EXPECT_NE(channels[i], audio.musicChannel());
        for (size_t j = 0; j < i; ++j) EXPECT_NE(channels[i], channels[j]);
        EXPECT_TRUE(audio.IsPlaying(channels[i]));
        EXPECT_EQ(audio.CurrentClip(channels[i]), blip);
        EXPECT_FLOAT_EQ(audio.Volume(channels[i]), 0.5f);
    }
    EXPECT_EQ(audio.PlayingOneShotCount(), count);

    // Tests both sides of the end: with 15 frames, the 14th leaves all the one-shots playing and
    // the 15th ends them together, as they started on the same frame.
    const int frames = FramesFor(runtime, blip->lengthMicros());
    runtime.StepFrames(frames - 1);
    EXPECT_EQ(audio.PlayingOneShotCount(), count);
    runtime.StepFrames(1);
    EXPECT_EQ(audio.PlayingOneShotCount(), 0);
    EXPECT_FALSE(audio.IsPlaying(channels[0]));
    EXPECT_EQ(audio.CurrentClip(channels[0]), blip);  // the record remembers what it played
}

TEST_P(AudioTest, LoopChannelsComeFromThePoolAndGoBack) {
    ASSERT_TRUE(hum);
    AudioChannel a = audio.TakeLoopChannel();
    AudioChannel b = audio.TakeLoopChannel();
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    audio.Play(a, hum, AudioLoop::Loop);
    audio.Play(b, hum, AudioLoop::Loop);
    // Three lengths are 1.5 s, well past the point where a sound played once would have ended.
    runtime.StepFrames(FramesFor(runtime, 3 * hum->lengthMicros()));
    EXPECT_TRUE(audio.IsPlaying(a));  // loops play until stopped

    audio.ReturnLoopChannel(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_EQ(audio.PooledLoopChannelCount(), 1);
    AudioChannel again = audio.TakeLoopChannel();
    EXPECT_EQ(again, a);  // reused, not made anew
    EXPECT_EQ(audio.PooledLoopChannelCount(), 0);
    // The total covers taken and pooled channels alike, so it stays at 2 while the pooled count
    // goes from 1 to 0.
    EXPECT_EQ(audio.LoopChannelCount(), 2);
    EXPECT_EQ(audio.CurrentClip(again), nullptr);  // a taken channel starts empty
    EXPECT_TRUE(audio.IsPlaying(b));

    // One-shots never land on a loop channel, taken or pooled.
    audio.ReturnLoopChannel(again);
    // No frame passes between these plays, so they all overlap and need separate channels, while
    // the idle pooled channel must still be passed over.
    for (int i = 0; i < 20; ++i) {
        AudioChannel shot = audio.PlayOneShot(hum);
        EXPECT_NE(shot, a);
        EXPECT_NE(shot, b);
    }
}

TEST_P(AudioTest, FadeCancelledMidwayAndRestartedContinuesFromTheCurrentVolume) {
    AudioChannel music = audio.musicChannel();
    audio.Play(music, hum, AudioLoop::Loop);
    audio.SetVolume(music, 1.0f);
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran. Only the last fade
    // reaches its end, which leaves exactly 100.
    int completed = 0;
    audio.Fade(music, 0.0f, 1.0f, [&] { ++completed; });
    runtime.StepFrames(30);  // half way
    const float halfway = audio.Volume(music);
    EXPECT_NEAR(halfway, 0.5f, 0.001f);
    audio.CancelFade(music);
    runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(audio.Volume(music), halfway);  // cancelled: stays where it was
    EXPECT_FALSE(audio.IsFading(music));

    audio.Fade(music, 1.0f, 0.5f, [&] { completed += 10; });
    runtime.StepFrames(15);
    // Half of a 0.5 s fade from about 0.5 up to 1 gives about 0.75, which shows that the fade
    // started from the volume left by the cancelled one.
    EXPECT_NEAR(audio.Volume(music), halfway + (1 - halfway) * 0.5f, 0.001f);
    // Restarting a running fade replaces it: the first callback is dropped, the new one starts here.
    const float now = audio.Volume(music);
    audio.Fade(music, 0.0f, 0.5f, [&] { completed += 100; });
    // One of 30 frames takes about 0.025 off 0.75. A jump to the target or back to an older start
    // would fall outside the two bounds.
    runtime.StepFrames(1);
    EXPECT_LT(audio.Volume(music), now);
    EXPECT_GT(audio.Volume(music), now - 0.05f);
    runtime.StepFrames(28);
    EXPECT_EQ(completed, 0);
    runtime.StepFrames(1);  // 30 frames of 1/60 s reach 0.5 s
    EXPECT_EQ(completed, 100);
    EXPECT_FLOAT_EQ(audio.Volume(music), 0.0f);
    EXPECT_TRUE(audio.IsPlaying(music));  // a fade changes the volume only
}

TEST_P(AudioTest, AFadeCallbackCanChainTheNextFadeLikeACrossFade) {
    AudioChannel music = audio.musicChannel();
    audio.Play(music, hum, AudioLoop::Loop);
    audio.Fade(music, 0.0f, 0.6f, [&] {
        audio.Play(music, blip, AudioLoop::Loop);
        audio.Fade(music, 0.8f, 0.6f);
    });
    // 36 frames of 1/60 s are the 0.6 s of the first fade. Its callback runs on the last of them,
    // and the volume is still 0 then, so the new clip starts silent and the second fade has not
    // advanced yet.
    runtime.StepFrames(36);
    EXPECT_EQ(audio.CurrentClip(music), blip);
    EXPECT_FLOAT_EQ(audio.Volume(music), 0.0f);
    runtime.StepFrames(36);
    EXPECT_FLOAT_EQ(audio.Volume(music), 0.8f);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_P(AudioTest, AStaleOneShotHandleCannotTouchTheNextSoundOnItsChannel) {
    AudioChannel first = audio.PlayOneShot(blip);
    // A handle built from the id alone addresses the channel itself, while the one returned by the
    // play stands for that one sound. Both carry the same id, yet only the first handle goes
    // stale.
    AudioChannel channel{first.id};
    audio.Play(channel, hum, AudioLoop::Once);  // the channel moves on to another sound
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Stop(first);  // inert
    audio.SetVolume(first, 0.1f);
    EXPECT_TRUE(audio.IsPlaying(channel));
    EXPECT_FLOAT_EQ(audio.Volume(channel), 1.0f);
    EXPECT_EQ(audio.CurrentClip(channel), hum);
    audio.Stop(channel);
    EXPECT_FALSE(audio.IsPlaying(channel));
}

TEST_P(AudioTest, SourcesOnObjectsUseTheirKindOfChannel) {
    engine::Scene* scene = runtime.scenes().CreateScene("Audio");
    engine::Object* service = scene->CreateRoot("Audio Service");
    auto* effects = service->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Effects);
    auto* music = service->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Music);
    engine::Object* loopObject = service->CreateChild("Audio Loop");
    auto* loop = loopObject->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Loop);

    effects->PlayOneShot(blip, 0.5f);
    effects->PlayOneShot(blip, 0.5f);
    EXPECT_EQ(audio.PlayingOneShotCount(), 2);
    // One stop on the source ends both of its overlapping one-shots.
    effects->Stop();
    EXPECT_EQ(audio.PlayingOneShotCount(), 0);
    EXPECT_FALSE(effects->isPlaying());

    music->clip = hum;
    music->loop = true;
    music->Play();
    EXPECT_EQ(audio.CurrentClip(audio.musicChannel()), hum);
    EXPECT_TRUE(music->isPlaying());

    loop->clip = hum;
    loop->loop = true;
    // Set before the source plays, and expected on the channel once it does.
    loop->SetVolume(0.4f);
    loop->Play();
    ASSERT_TRUE(loop->channel());
    EXPECT_EQ(audio.Kind(loop->channel()), engine::AudioChannelKind::Loop);
    EXPECT_FLOAT_EQ(audio.Volume(loop->channel()), 0.4f);
    EXPECT_TRUE(loop->isPlaying());
    // Only the child object goes, so its loop channel returns to the pool while the music source
    // on the parent plays on.
    engine::Destroy(loopObject);
    runtime.StepFrames(1);
    EXPECT_EQ(audio.PooledLoopChannelCount(), 1);  // given back when destroyed
    EXPECT_TRUE(music->isPlaying());
}

TEST_P(AudioTest, MusicStreamsFromItsFileWhileEffectsAndLoopsAreDecoded) {
    // A clip of its own, so its decoded state starts fresh and tells streaming from decoding.
    auto song = AudioClip::Load("hum");
    ASSERT_TRUE(song && blip);
    audio.Play(audio.musicChannel(), song, AudioLoop::Loop);
    audio.SetVolume(audio.musicChannel(), 0.5f);
    runtime.StepFrames(2);
    EXPECT_TRUE(audio.IsPlaying(audio.musicChannel()));
    EXPECT_FALSE(song->decoded());
    const bool device = GetParam() == Output::DummyDevice;
    EXPECT_EQ(Mix_PlayingMusic() != 0, device);
    if (device) {
        // Passing -1 asks for the volume without changing it; 0.5 maps to 64 of the mixer's 128.
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    }
    audio.PlayOneShot(blip);
    AudioChannel loop = audio.TakeLoopChannel();
    // The same clip that streamed as music is decoded once a loop channel plays it, and only when
    // there is a device.
    audio.Play(loop, song, AudioLoop::Loop);
    EXPECT_EQ(blip->decoded(), device);
    EXPECT_EQ(song->decoded(), device);
    audio.Stop(audio.musicChannel());
    EXPECT_FALSE(audio.IsPlaying(audio.musicChannel()));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// The generator puts the output's name in place of an index in the test names, so a failure shows
// which output it came from.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, ::testing::Values(Output::DummyDevice, Output::NoDevice),
                         [](const ::testing::TestParamInfo<Output>& p) { return p.param == Output::DummyDevice ? "DummyDevice" : "NoDevice"; });

TEST(AudioDevice, WithoutADeviceTheLayerWarnsOnceAndStaysSilent) {
    engine::LogCapture log;
    engine::Runtime runtime;
    Audio audio(runtime, DefFor(Output::NoDevice));
    EXPECT_FALSE(audio.hasDevice());
    // A failed open counts as one warning and no error, so the program can go on without sound.
    EXPECT_EQ(log.Count("[Audio] No audio device"), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST(AudioDevice, AFailedOpenDoesNotStickToTheNextOpen) {
    engine::LogCapture log;
    engine::Runtime runtime;
    { Audio silent(runtime, DefFor(Output::NoDevice)); }
    // The silent layer is destroyed at its closing brace, so this open comes after it and must not
    // inherit its driver name.
    Audio audio(runtime);
    EXPECT_TRUE(audio.hasDevice());
}

TEST(AudioDevice, TheDummyDriverOpensADevice) {
    engine::LogCapture log;
    engine::Runtime runtime;
    Audio audio(runtime);
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_EQ(runtime.Service<Audio>(), &audio);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

TEST(AudioClipLoad, AMissingSoundIsAnErrorNamingIt) {
    DataRootScope data;
    engine::LogCapture log;
    // Needs neither a runtime nor an audio layer: the load reports the failure through a null
    // result and the log.
    EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
    EXPECT_TRUE(log.Contains("[AudioClip] Missing sound 'no_such_sound'"));
}

}  // namespace
