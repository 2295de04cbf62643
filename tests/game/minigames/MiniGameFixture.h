#pragma once
// The real start-up headless, then one mini-game scene loaded as the frame loads it; fingers go
// through the input system on fixed frames of 1/60 s, at world points of the scene's camera. A
// headless display of 1280 x 720 makes fingers find what is drawn in front, as in the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/TempFolder.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/frame/Graphics.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/SceneNames.h"

struct MiniGameFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::Audio> audio;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
    engine::LogCapture log;

    MiniGameFixture() {
        engine::Platform::SetLanguageOverride("en");
        engine::Platform::ResetQuit();
        engine::Random::SeedShared(7);
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        input->SetUiRaycaster(engine::UiRaycast);
        audio = std::make_unique<engine::Audio>(*runtime);
        display = engine::Display::Create(engine::DisplayMode::Headless, 1280, 720);
        graphics = std::make_unique<engine::Graphics>(*display, *runtime);
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync(SceneNames::Init);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    ~MiniGameFixture() override {
        runtime->scenes().UnloadAll();
        graphics.reset();
        display.reset();
        input.reset();
        audio.reset();
        runtime.reset();
        engine::Platform::SetLanguageOverride("");
        engine::Platform::ResetQuit();
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }

    // Past the intro to the home screen, which the mini-game then replaces.
    void LoadGame(const char* scene) {
        for (int i = 0; i < 120 && !runtime->scenes().IsLoaded(SceneNames::Home); ++i) runtime->StepFrames(1);
        if (runtime->scenes().IsLoaded(SceneNames::Home)) {
            runtime->scenes().UnloadSceneAsync(SceneNames::Home);
            runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        }
        runtime->scenes().LoadSceneAsync(scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        ASSERT_TRUE(runtime->scenes().IsLoaded(scene));
        Frames(2);
    }

    void Frames(int n) { runtime->StepFrames(n); }
    void Seconds(double s) { runtime->StepFrames(static_cast<int>(s * 60 + 0.5)); }

    engine::Vec2 Screen(engine::Vec2 world) const { return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0}); }
    // Finger `id` down, moved and up at world points, one frame each.
    void Down(engine::Vec2 world, int id = 1) {
        input->InjectTouchDown(id, Screen(world));
        Frames(1);
    }
    void Move(engine::Vec2 world, int id = 1) {
        input->InjectTouchMove(id, Screen(world));
        Frames(1);
    }
    void Up(engine::Vec2 world, int id = 1) {
        input->InjectTouchUp(id, Screen(world));
        Frames(1);
    }
    // Moves finger `id` from `from` to `to` in `steps` even moves, one a frame.
    void MoveAlong(engine::Vec2 from, engine::Vec2 to, int steps, int id = 1) {
        for (int i = 1; i <= steps; ++i) Move(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
    }
    // Taps the centre of an interface element of that name.
    void TapInterface(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 p = o->GetComponent<engine::RectTransform>()->ScreenCenter();
        input->InjectTouchDown(1, p);
        Frames(1);
        input->InjectTouchUp(1, p);
        Frames(1);
    }
    int Count(const std::string& text) const { return log.Count(text); }
};
