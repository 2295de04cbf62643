#pragma once
// The real start-up headless with sound, then a mission scene stand-in that hosts the end screen
// as every mission scene does (the FinishedMission template last in its canvas), and the house
// to return to. Frames are fixed steps of 1/60 s; MISSION_FINISHED is dispatched between frames.

#include "../frontend/HomeFixture.h"
#include "content/prefabs/FinishedMissionPrefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/EventId.h"
#include "game/missions/end/FinishedMissionMediator.h"
#include "game/missions/end/FinishedMissionView.h"

struct FinishedMissionFixture : HomeAudioFixture {
    static constexpr const char* HOST = "FinishedMissionHost";
    static constexpr int FRAMES_PER_SECOND = 60;

    // Counts the dispatches of an event while it lives.
    struct Counter {
        int count = 0;
        engine::Connection connection;
    };

    FinishedMissionFixture() {
        engine::SceneRegistry::Register(HOST, [](engine::Scene& scene) {
            scene.CreateRoot("Mission");
            engine::Object* canvas = scene.CreateRoot("MissionCanvas");
            canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
            content::BuildFinishedMission(*canvas);
        });
    }
    ~FinishedMissionFixture() override { engine::SceneRegistry::Unregister(HOST); }

    // Home, then the mission `scene` in its place, as the house would leave it.
    void LoadMission(const std::string& scene = HOST) {
        LoadHome();
        UnloadHome();
        runtime->scenes().LoadSceneAsync(scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        ASSERT_TRUE(runtime->scenes().IsLoaded(scene));
    }
    void FinishMission() { context().dispatcher().Dispatch(EventId::MISSION_FINISHED); }
    void Count(EventId event, Counter& counter) {
        counter.connection = context().dispatcher().AddListener(event, [&counter] { ++counter.count; });
    }

    engine::Object* Host(const std::string& path) { return runtime->scenes().GetScene(HOST)->Find(path); }
    FinishedMissionView& view() { return *Host("MissionCanvas/FinishedMission")->GetComponent<FinishedMissionView>(); }
    FinishedMissionMediator& mediator() { return *dynamic_cast<FinishedMissionMediator*>(context().GetMediator(view())); }
    AudioServiceComponent& audioComponent() { return *context().injector().Get<AudioService>().component(); }
    bool cheering() { return audioComponent().IsLooping(AudioId::KidsCheer); }
    bool houseLoaded() { return runtime->scenes().IsLoaded(SceneNames::HOUSE); }
    // Steps until the house is loaded, at most `limit` frames; the frames it took, or -1.
    int FramesUntilHouse(int limit) {
        for (int i = 0; i <= limit; ++i) {
            if (houseLoaded()) return i;
            runtime->StepFrames(1);
        }
        return -1;
    }
    // A finger down on the continue button in one frame and up in the next: the click comes
    // with the second frame.
    void TapContinue() { Tap("ContinueButton"); }
};
