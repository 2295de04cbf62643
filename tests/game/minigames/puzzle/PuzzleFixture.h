#pragma once
// The jigsaw scene headless at 1280 x 720 on fixed frames, after the game's real start-up (the
// scene is loaded in place of the home screen), with a finger that drags pieces the way a child
// does: down on the piece, one move a frame, up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../core/TempFolder.h"
#include "content/Content.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/SceneNames.h"
#include "game/minigames/puzzle/AudioManager.h"
#include "game/minigames/puzzle/ColorAnimator.h"
#include "game/minigames/puzzle/PPPuzzleController.h"
#include "game/minigames/puzzle/Puzzle.h"

struct PuzzleFixture : ::testing::Test {
    static constexpr int WIDTH = 1280, HEIGHT = 720;
    // Frames a board may take to cut and build (the cut's worker gets a fixed number of them).
    static constexpr int START_FRAMES = 120;

    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
    std::unique_ptr<engine::InputSystem> input;
    engine::LogCapture log;
    Puzzle* puzzle = nullptr;

    explicit PuzzleFixture(int width = WIDTH, int height = HEIGHT) {
        engine::Platform::SetLanguageOverride("en");
        engine::Random::SeedShared(5);
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        display = engine::Display::Create(engine::DisplayMode::Headless, width, height);
        graphics = std::make_unique<engine::Graphics>(*display, *runtime);
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        input->SetUiRaycaster(engine::UiRaycast);
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync(SceneNames::Init);
        for (int i = 0; i < 240 && !runtime->scenes().IsLoaded(SceneNames::Home); ++i) runtime->StepFrames(1);
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->scenes().LoadSceneAsync(SceneNames::GAME_PUZZLE);
        for (int i = 0; i < 60 && !runtime->scenes().IsLoaded(SceneNames::GAME_PUZZLE); ++i) runtime->StepFrames(1);
        engine::Object* root = engine::Object::Find("Puzzle");
        puzzle = root ? root->GetComponent<Puzzle>() : nullptr;
    }
    ~PuzzleFixture() override {
        runtime->scenes().UnloadAll();
        input.reset();
        graphics.reset();
        display.reset();
        runtime.reset();
        engine::Platform::SetLanguageOverride("");
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }

    PPPuzzleController* controller() const { return puzzle ? puzzle->controller() : nullptr; }

    // Starts picture `index` with the clock fixed at `second` and waits until its pieces lie ready.
    void Show(int index, int second = 17) {
        ASSERT_TRUE(puzzle);
        puzzle->clock = [second] { return second; };
        puzzle->ShowPicture(index);
        WaitStarted();
    }
    void WaitStarted() {
        for (int i = 0; i < START_FRAMES && !(controller() && controller()->started()); ++i) runtime->StepFrames(1);
        ASSERT_TRUE(controller() && controller()->started());
        runtime->StepFrames(2);
    }

    engine::Object* Find(const std::string& name) const { return engine::Object::Find(name); }
    engine::Object* Piece(int i) const { return Find("Piece" + std::to_string(i)); }
    engine::Object* Box(int i) const { return Find("BackgroundCollider" + std::to_string(i)); }

    // The screen point of an object's collider centre.
    engine::Vec2 ScreenOf(const engine::Object* o) const {
        const auto* c = o->GetComponent<engine::Collider2D>();
        engine::Vec2 centre = c ? c->bounds().center() : engine::Vec2{o->transform.position().x, o->transform.position().y};
        return engine::Camera::Main()->WorldToScreenPoint(engine::Vec3(centre));
    }

    // A finger down at `points[0]`, through every point in turn over `framesPerLeg` frames each, then up.
    void Drag(const std::vector<engine::Vec2>& points, int framesPerLeg = 30) {
        input->InjectTouchDown(1, points[0]);
        runtime->StepFrames(1);
        for (size_t leg = 1; leg < points.size(); ++leg)
            for (int i = 1; i <= framesPerLeg; ++i) {
                input->InjectTouchMove(1, engine::Vec2::Lerp(points[leg - 1], points[leg], static_cast<float>(i) / framesPerLeg));
                runtime->StepFrames(1);
            }
        input->InjectTouchUp(1, points.back());
        runtime->StepFrames(2);
    }
    // The piece carried from where it lies to the centre of its own cell.
    void Place(int i) { Drag({ScreenOf(Piece(i)), ScreenOf(Box(i))}); }
    // Places every piece, each as the one-at-a-time mode offers them.
    void PlaceAll() {
        for (int round = 0; round < 64 && controller() && !controller()->complete(); ++round) {
            for (int i = 0; i < controller()->pieceCount(); ++i)
                if (Piece(i) && !controller()->IsPlaced(i)) {
                    Place(i);
                    break;
                }
        }
    }

    int Count(const std::vector<std::string>& list, const std::string& name) const {
        return static_cast<int>(std::count(list.begin(), list.end(), name));
    }
    const std::vector<std::string>& Effects() const { return controller()->audioManager()->effectsPlayed(); }
};
