#pragma once
// The real start-up headless with audio, past the home screen, then one mini-game scene loaded in
// its place; fingers go through the input system on fixed frames of 1/60 s, at world points of the
// scene's camera. A headless display of 1280 x 720 makes fingers find what is drawn in front, as in
// the game.

#include <memory>

#include "../frontend/HomeFixture.h"
#include "engine/core/Camera.h"
#include "engine/frame/Graphics.h"
#include "engine/render/Display.h"

struct MiniGameSceneFixture : HomeFixture {
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;

    MiniGameSceneFixture() : HomeFixture(true) {
        engine::Random::SeedShared(7);
        display = engine::Display::Create(engine::DisplayMode::Headless, 1280, 720);
        graphics = std::make_unique<engine::Graphics>(*display, *runtime);
    }
    ~MiniGameSceneFixture() override {
        runtime->scenes().UnloadAll();
        graphics.reset();
        display.reset();
    }

    // The home screen, which the mini-game then replaces.
    void LoadGame(const char* scene) {
        LoadHome();
        ASSERT_FALSE(HasFatalFailure());
        UnloadHome();
        runtime->scenes().LoadSceneAsync(scene);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        ASSERT_TRUE(runtime->scenes().IsLoaded(scene));
        Frames(2);
    }

    void Frames(int n) { runtime->StepFrames(n); }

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
    int Count(const std::string& text) const { return log.Count(text); }
};
