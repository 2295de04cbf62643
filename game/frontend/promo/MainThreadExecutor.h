#pragma once
// The hand-over of work from background threads (the download's completion, the retry timers)
// to the main thread: one queue behind one lock, drained once per frame.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

namespace Quillmoss::CrossPromotionPopup {

class IMainThreadExecutor {
public:
    virtual ~IMainThreadExecutor() = default;
    // Safe from any thread; the action runs on the main thread at the next drain.
    virtual void ExecuteOnMainThread(std::function<void()> action) = 0;
};

class MainThreadExecutor : public IMainThreadExecutor {
public:
    void ExecuteOnMainThread(std::function<void()> action) override;
    // Main thread, once per frame: runs the queued actions in the order they were added, each
    // guarded on its own (a failing action is logged and the next one still runs). The queue is
    // taken out under the lock and run outside it, so an action may queue another (it runs next
    // frame) and a background thread never waits for a frame's actions.
    void Drain();
    size_t Pending() const;

    // A new executor driven by a new object that survives scene changes: on the start-up scene
    // when it is loaded beside `near`'s scene, else on `near`'s scene.
    static std::shared_ptr<MainThreadExecutor> GetNewInstance(engine::Object& near);

private:
    mutable std::mutex _lock;
    std::vector<std::function<void()>> _mainThreadQueue;
};

// Drains its executor every frame.
class MainThreadExecutorDriver : public engine::Component {
public:
    std::shared_ptr<MainThreadExecutor> executor;
    void Update(float dt) override;
    const char* TypeName() const override { return "MainThreadExecutorDriver"; }
    std::string DebugText() const override;
};

}  // namespace Quillmoss::CrossPromotionPopup
