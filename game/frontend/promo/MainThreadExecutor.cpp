/*
 * Collects actions from other threads and runs them where Drain is called. GetNewInstance makes
 * the executor and a scene object whose driver component calls Drain on every Update. The lock
 * guards only the queue itself, never the running of an action.
 */
#include "game/frontend/promo/MainThreadExecutor.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"

namespace Quillmoss::CrossPromotionPopup {

void MainThreadExecutor::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard<std::mutex> hold(_lock);
    _mainThreadQueue.push_back(std::move(action));
}

void MainThreadExecutor::Drain() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (_mainThreadQueue.empty()) return;
        actions.swap(_mainThreadQueue);
    }
    for (auto& action : actions) {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::Error("[MainThreadExecutor::Update] Action failed with exception={0}", e.what());
        } catch (...) {
            engine::Log::Error("[MainThreadExecutor::Update] Action failed with an unknown exception");
        }
    }
}

size_t MainThreadExecutor::Pending() const {
    std::lock_guard<std::mutex> hold(_lock);
    return _mainThreadQueue.size();
}

std::shared_ptr<MainThreadExecutor> MainThreadExecutor::GetNewInstance(engine::Object& near) {
    auto executor = std::make_shared<MainThreadExecutor>();
    // The start-up scene is preferred when it is loaded; otherwise the driver lives in the scene
    // of `near`.
    engine::Scene* home = near.scene();
    if (home && home->manager())
        if (engine::Scene* init = home->manager()->GetScene(SceneNames::Init)) home = init;
    // Without a scene there is no driver, and the actions wait until something calls Drain.
    if (!home) return executor;
    engine::Object* holder = home->CreateRoot("MainThreadExecutor");
    // The driver shares ownership, so the queue outlives a caller that lets go of its pointer
    // while the driver still exists.
    holder->AddComponent<MainThreadExecutorDriver>()->executor = executor;
    return executor;
}

void MainThreadExecutorDriver::Update(float) {
    if (executor) executor->Drain();
}

std::string MainThreadExecutorDriver::DebugText() const {
    return executor ? "pending=" + std::to_string(executor->Pending()) : "no executor";
}

}  // namespace Quillmoss::CrossPromotionPopup
