// The runtime's services: engine modules register on the runtime they hook into, owned services
// go with their runtime after its scenes, and nothing of one runtime is found through the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

std::vector<std::string> g_journal;

// An owned service that notes when it goes and what it can still find then.
struct Journal {
    std::string name;
    ~Journal() {
        const bool sceneGone = engine::Runtime::Current().scenes().GetScene("Scene") == nullptr;
        g_journal.push_back(name + (sceneGone ? " after the scenes" : " before the scenes"));
    }
};
struct OtherJournal : Journal {};

template <class J> std::unique_ptr<J> Named(const char* name) {
    auto journal = std::make_unique<J>();
    journal->name = name;
    return journal;
}

// Notes its destruction, so the order against the owned services shows.
class Noting : public engine::Component {
public:
    void OnDestroy() override { g_journal.push_back("component"); }
};

TEST(RuntimeServices, ModulesRegisterOnTheirRuntimeAndTheNewestWinsUntilItGoes) {
    engine::Runtime runtime;
    EXPECT_EQ(runtime.Service<engine::Audio>(), nullptr);
    auto first = std::make_unique<engine::Audio>(runtime);
    EXPECT_EQ(runtime.Service<engine::Audio>(), first.get());
    {
        engine::Audio second(runtime);
        EXPECT_EQ(engine::Runtime::CurrentService<engine::Audio>(), &second);
    }
    EXPECT_EQ(runtime.Service<engine::Audio>(), first.get());
    first.reset();
    EXPECT_EQ(runtime.Service<engine::Audio>(), nullptr);

    engine::InputSystem input(runtime, engine::EventSource::InjectedOnly);
    EXPECT_EQ(engine::Input::System(), &input);
    runtime.SetService<engine::InputSystem>(nullptr);
    EXPECT_EQ(engine::Input::System(), nullptr);
}

TEST(RuntimeServices, OwnedServicesGoAfterTheScenesNewestFirst) {
    g_journal.clear();
    {
        engine::Runtime runtime;
        runtime.scenes().CreateScene("Scene")->CreateRoot("Object")->AddComponent<Noting>();
        runtime.AdoptService(Named<Journal>("older"));
        runtime.AdoptService(Named<OtherJournal>("newer"));
        EXPECT_EQ(runtime.Service<Journal>()->name, "older");
        // Adopting again under a type replaces (and destroys) the one there.
        runtime.AdoptService(Named<Journal>("oldest"));
        ASSERT_EQ(g_journal, std::vector<std::string>{"older before the scenes"});
        g_journal.clear();
    }
    EXPECT_EQ(g_journal, (std::vector<std::string>{"component", "oldest after the scenes", "newer after the scenes"}));
}

TEST(RuntimeServices, EachRuntimeHasItsOwnTweenManager) {
    float value = 0;
    {
        engine::Runtime first;
        EXPECT_EQ(engine::TweenManager::Existing(), nullptr);  // made on first use
        engine::Tweens::To(&value, 1.0f, 10.0f);
        ASSERT_NE(engine::TweenManager::Existing(), nullptr);
        EXPECT_EQ(first.Service<engine::TweenManager>(), engine::TweenManager::Existing());
        first.StepFrames(3);
        EXPECT_GT(value, 0.0f);
    }
    const float left = value;
    engine::Runtime second;
    EXPECT_EQ(engine::TweenManager::Existing(), nullptr);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    second.StepFrames(3);
    EXPECT_EQ(value, left);
}

}  // namespace
