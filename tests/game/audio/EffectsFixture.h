#pragma once
// A runtime with the game's audio service on the dummy device, found through a context as the
// game's plain components find it, and a library that holds a short tone for each id given.
// Effects played show in the log as "[AudioServiceComponent] Requested to play <id>".

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioLibrary.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "game/core/SceneNames.h"
#include "mvc/Context.h"

struct EffectsFixture : ::testing::Test {
    engine::Runtime runtime;
    engine::Audio audio{runtime};
    mvc::Context context;
    std::unique_ptr<AudioService> service;
    engine::LogCapture log;

    explicit EffectsFixture(std::initializer_list<AudioId> ids) {
        std::vector<AudioId> library(ids);
        engine::Prefab::Register(AudioServiceComponent::AUDIO_LIBRARY_PATH, [library](engine::Object& root) {
            std::vector<int16_t> samples(11025, 800);
            auto clip = engine::AudioClip::FromSamples("tone", samples.data(), samples.size(), 1, 22050);
            auto* lib = root.AddComponent<AudioLibrary>();
            for (AudioId id : library) lib->items.push_back(std::make_shared<AudioLibrary::Item>(AudioLibrary::Item{id, clip, 1, AudioLocalizationId::None}));
        });
        runtime.scenes().CreateScene(SceneNames::Init);
        service = std::make_unique<AudioService>();
        service->Setup(runtime.scenes().activeScene());
        context.injector().BindReference(*service);
    }
    ~EffectsFixture() override {
        runtime.scenes().UnloadAll();
        service.reset();
    }
    void Seconds(double s) { runtime.StepFrames(static_cast<int>(s * 60 + 0.5)); }
};
