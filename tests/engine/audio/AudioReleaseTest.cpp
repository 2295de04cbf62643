// Decoded sounds belong to the scenes that played them: they are freed once none of those scenes
// is loaded (and the sound has ended), kept while another scene that played them is loaded or
// when a resident scene played them, and decoded anew on the next play.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "../SourceDir.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using engine::Audio;
using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioLoop;

namespace {

struct DataRootScope {
    std::string previous = engine::Resources::DataRoot();
    DataRootScope() { engine::Resources::SetDataRoot(SourceDir() + "/tests/data"); }
    ~DataRootScope() { engine::Resources::SetDataRoot(previous); }
};

struct AudioReleaseTest : ::testing::Test {
    DataRootScope data;
    engine::LogCapture log;
    engine::Runtime runtime;
    Audio audio{runtime};
    std::shared_ptr<AudioClip> hum = AudioClip::Load("hum");  // half a second of Ogg Vorbis

    void SetUp() override {
        ASSERT_TRUE(audio.hasDevice()) << "the dummy driver opens a device";
        ASSERT_TRUE(hum);
        runtime.scenes().SetResidentScenes({"House"});
    }
    void Load(const std::string& scene) { runtime.scenes().CreateScene(scene); }
    // Unloads the scenes and runs the releasers on the next frame, as the game does.
    void UnloadAndRelease(std::initializer_list<const char*> scenes) {
        for (const char* scene : scenes) runtime.scenes().UnloadSceneAsync(scene);
        runtime.scenes().UnloadUnusedAssets();
        runtime.StepFrames(1);
    }
    // Past the end of a one-shot of `clip` (and the moment the device lags behind).
    void PlayOut(const AudioClip& clip) { Wait(clip.length() + 0.5); }
    void Wait(double seconds) { runtime.StepFrames(static_cast<int>(std::ceil(seconds * 1e6 / runtime.fixedFrameMicros()))); }
};

TEST_F(AudioReleaseTest, ASceneSoundGoesWhenItsSceneUnloadsAndIsDecodedAgainOnTheNextVisit) {
    Load("Mission");
    audio.PlayOneShot(hum);
    ASSERT_TRUE(hum->decoded());
    const AudioClip::DecodedTotals before = AudioClip::Decoded();
    const size_t bytes = hum->decodedBytes();
    PlayOut(*hum);
    ASSERT_TRUE(hum->decoded()) << "kept while its scene is loaded";

    UnloadAndRelease({"Mission"});
    EXPECT_FALSE(hum->decoded());
    EXPECT_EQ(AudioClip::Decoded().clips, before.clips - 1);
    EXPECT_EQ(AudioClip::Decoded().bytes, before.bytes - bytes);

    Load("Mission");
    AudioChannel again = audio.PlayOneShot(hum);
    EXPECT_TRUE(hum->decoded());
    EXPECT_TRUE(audio.IsPlaying(again));
    EXPECT_TRUE(Mix_Playing(again.id));
    EXPECT_EQ(AudioClip::Decoded().bytes, before.bytes);
}

// Which scenes played the sound, which are unloaded, and whether it must stay decoded.
struct Case {
    const char* name;
    std::vector<const char*> loadedAtPlay;
    std::vector<const char*> unloaded;
    bool stays;
};

TEST_F(AudioReleaseTest, ASoundStaysWhileAnotherSceneThatPlayedItIsLoadedOrWhenAResidentOnePlayedIt) {
    const Case cases[] = {
        {"both missions played it, one goes", {"MissionA", "MissionB"}, {"MissionA"}, true},
        {"both missions played it, both go", {"MissionA", "MissionB"}, {"MissionA", "MissionB"}, false},
        {"the house alone played it", {"House"}, {"House"}, true},
        {"the house and a mission played it", {"House", "MissionA"}, {"MissionA"}, false},
        {"a mission played it, another one goes", {"MissionA"}, {"MissionB"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::Load("hum");
        ASSERT_TRUE(clip);
        for (const char* scene : {"House", "MissionA", "MissionB"}) Load(scene);
        // Only the scenes of the case are loaded at the play.
        std::vector<const char*> away;
        for (const char* scene : {"House", "MissionA", "MissionB"})
            if (std::find(c.loadedAtPlay.begin(), c.loadedAtPlay.end(), std::string_view(scene)) == c.loadedAtPlay.end()) away.push_back(scene);
        for (const char* scene : away) runtime.scenes().UnloadSceneAsync(scene);
        runtime.StepFrames(1);
        audio.PlayOneShot(clip);
        for (const char* scene : away) Load(scene);
        PlayOut(*clip);

        for (const char* scene : c.unloaded) runtime.scenes().UnloadSceneAsync(scene);
        runtime.scenes().UnloadUnusedAssets();
        runtime.StepFrames(1);
        EXPECT_EQ(clip->decoded(), c.stays);
        runtime.scenes().UnloadAll();
    }
}

TEST_F(AudioReleaseTest, ALoopPlayingAsItsSceneUnloadsKeepsPlayingAndGoesOnceStopped) {
    Load("Mission");
    AudioChannel loop = audio.TakeLoopChannel();
    audio.Play(loop, hum, AudioLoop::Loop);
    UnloadAndRelease({"Mission"});
    Wait(2 * hum->length());
    EXPECT_TRUE(hum->decoded());
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_TRUE(Mix_Playing(loop.id)) << "the mixer still plays it";
    EXPECT_EQ(Mix_GetChunk(loop.id), hum->Chunk());

    audio.ReturnLoopChannel(loop);
    runtime.StepFrames(1);
    EXPECT_FALSE(hum->decoded());
    EXPECT_FALSE(Mix_Playing(loop.id));
}

TEST_F(AudioReleaseTest, AOneShotPlayingAsItsSceneUnloadsEndsBeforeItsSamplesGo) {
    Load("Mission");
    AudioChannel shot = audio.PlayOneShot(hum);
    Wait(hum->length() / 2);
    UnloadAndRelease({"Mission"});
    EXPECT_TRUE(hum->decoded());
    EXPECT_TRUE(audio.IsPlaying(shot));
    PlayOut(*hum);
    EXPECT_FALSE(hum->decoded());
    // Another sound takes the channel without touching the freed samples.
    auto other = AudioClip::Load("hum");
    AudioChannel next = audio.PlayOneShot(other);
    EXPECT_TRUE(audio.IsPlaying(next));
    EXPECT_TRUE(other->decoded());
}

}  // namespace
