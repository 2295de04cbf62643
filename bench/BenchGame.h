#pragma once
// The real game booted headless to its home screen, for the benchmarks that measure whole scenes:
// its own preferences folder, an injected-only input system and, with Drawing::On, a headless
// display drawn by the software renderer at 1280 x 720.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"

namespace bench {

enum class Drawing { Off, On };

struct BenchGame {
    static constexpr int WIDTH = 1280, HEIGHT = 720;

    // Starts the game (language en, random seed 3) and runs frames until the home screen is up
    // and the intro gone; `name` names the preferences folder.
    BenchGame(const std::string& name, Drawing drawing);
    ~BenchGame();

    // One fixed frame; drawn when there is a display (headless runs draw on demand only).
    void Frame();
    // Runs frames until `done` answers true, at most 2000.
    void StepUntil(const std::function<bool()>& done);

    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
};

}  // namespace bench
