#pragma once
// The real start-up headless, then the home scene: taps go through the input system onto the
// interface, on fixed frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/TempFolder.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/SceneNames.h"
#include "game/core/UserState.h"
#include "game/frontend/HomeMediator.h"
#include "game/frontend/HomeView.h"
#include "game/frontend/QMGateView.h"
#include "game/frontend/SettingsMediator.h"
#include "game/frontend/SettingsView.h"
#include "game/language/Language.h"
#include "game/ui/UIState.h"
#include "mvc/Context.h"

struct HomeFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::Audio> audio;
    engine::LogCapture log;

    explicit HomeFixture(bool withAudio = false) {
        engine::Platform::SetLanguageOverride("en");
        engine::Platform::ResetQuit();
        engine::Random::SeedShared(11);
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        input->SetUiRaycaster(engine::UiRaycast);
        if (withAudio) audio = std::make_unique<engine::Audio>(*runtime);
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync(SceneNames::Init);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    ~HomeFixture() override {
        runtime->scenes().UnloadAll();
        input.reset();
        audio.reset();
        runtime.reset();
        engine::Platform::SetLanguageOverride("");
        engine::Platform::ResetQuit();
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }

    mvc::Context& context() { return *engine::Runtime::CurrentService<mvc::Context>(); }
    UserState& userState() { return context().injector().Get<UserState>(); }
    UIState& uiState() { return context().injector().Get<UIState>(); }

    // The start-up brings the home scene through the intro (no movie player here: the intro
    // lets it in at once); later visits load it again.
    void LoadHome() {
        for (int i = 0; i < 60 && !runtime->scenes().IsLoaded(SceneNames::Home); ++i) runtime->StepFrames(1);
        if (!runtime->scenes().IsLoaded(SceneNames::Home)) {
            runtime->scenes().LoadSceneAsync(SceneNames::Home);
            runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        }
        ASSERT_TRUE(runtime->scenes().IsLoaded(SceneNames::Home));
        for (int i = 0; i < 10 && runtime->scenes().IsLoaded(SceneNames::VosselIntro); ++i) runtime->StepFrames(1);
    }
    void UnloadHome() {
        runtime->scenes().UnloadSceneAsync(SceneNames::Home);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    }
    engine::Object* Find(const std::string& name) { return runtime->scenes().GetScene(SceneNames::Home)->Find(name); }
    bool Active(const std::string& name) {
        engine::Object* o = Find(name);
        return o && o->activeInHierarchy();
    }
    // A child of the object `name`, by relative path.
    bool ChildActive(const std::string& name, const std::string& child) {
        engine::Object* o = Find(name);
        engine::Object* c = o ? o->FindChild(child) : nullptr;
        return c && c->activeInHierarchy();
    }
    HomeView& homeView() { return *Find("Home")->GetComponent<HomeView>(); }
    SettingsView& settingsView() { return *Find("SettingsScreen")->GetComponent<SettingsView>(); }
    HomeMediator& home() { return *dynamic_cast<HomeMediator*>(context().GetMediator(homeView())); }
    SettingsMediator& settings() { return *dynamic_cast<SettingsMediator*>(context().GetMediator(settingsView())); }
    QuillmossUtils::QMGateView& gate() { return *homeView().gate; }

    // Taps the centre of the active object of that name (anywhere in the loaded scenes) and
    // steps two frames: down, then up.
    void Tap(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 p = o->GetComponent<engine::RectTransform>()->ScreenCenter();
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
    // Holds a finger on the centre of the object `name` for `seconds`, then lifts it.
    void Hold(const std::string& name, double seconds) {
        engine::Object* o = engine::Object::Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 p = o->GetComponent<engine::RectTransform>()->ScreenCenter();
        input->InjectTouchDown(1, p);
        Seconds(seconds);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
    void Seconds(double s) { runtime->StepFrames(static_cast<int>(s * 60 + 0.5)); }
    // Opens the gate and answers it (right or wrong), then waits for the check.
    void AnswerGate(bool right) {
        Tap("SettingsButton");
        ASSERT_TRUE(gate().IsShown());
        int answer = std::stoi(gate().correctResult());
        Tap("GateDigit" + std::to_string(right ? answer : (answer + 1) % 10));
        Seconds(0.5);
    }
    // A second visit: the tutorial-locked buttons are there.
    void LoadHomeVisited() {
        userState().AddProgressMarker("prhmvst");
        LoadHome();
    }
    void OpenSettings() {
        LoadHomeVisited();
        AnswerGate(true);
        Seconds(SettingsView::UI_TRANSITION_DURATION + 0.1);
        ASSERT_EQ(settings().state(), QuillmossUtils::UIScreenMediator::State::Shown);
    }
};

// The same with the audio layer running, for what must be heard.
struct HomeAudioFixture : HomeFixture {
    HomeAudioFixture() : HomeFixture(true) {}
};
