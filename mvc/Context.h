#pragma once
// Context: the application context. It owns the injector, the one dispatcher, the command
// binder and the mediation binder, and the mediators of the registered views. A context made
// while a runtime exists registers as that runtime's mvc::Context service (until destroyed), and
// views register with the context of their runtime:
//
//   mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
//
// Start-up: a concrete context calls Start() at the end of its constructor; Start() runs
// MapBindings() and then dispatches ContextEvent::START once.
//
// The injector holds the context itself (as mvc::Context), its dispatcher and, when a runtime
// exists, the runtime's engine::SceneManager, so commands and mediators can take them:
// `injector.Get<mvc::Dispatcher>()`.

#include <memory>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "mvc/CommandBinder.h"
#include "mvc/ContextEvent.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"
#include "mvc/MediationBinder.h"

namespace engine {
class Object;
class Runtime;
}

namespace mvc {

class View;

class Context {
public:
    // `root`: the object that owns the context (its root view); may be null in tests.
    explicit Context(engine::Object* root = nullptr);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Injector& injector() { return *_injector; }
    Dispatcher& dispatcher() { return _dispatcher; }
    CommandBinder& commandBinder() { return *_commandBinder; }
    MediationBinder& mediationBinder() { return _mediationBinder; }
    engine::Object* root() const { return _root.Get(); }

    // Maps the bindings, then dispatches ContextEvent::START (once per context).
    void Start();
    bool started() const { return _started; }

    // --- views (called by mvc::View)
    // Registers a view; makes, injects and registers its mediator when its type is bound.
    void AddView(View& view);
    // Unregisters a view; its mediator (if any) runs OnRemove and is discarded.
    void RemoveView(View& view);
    // The mediator made for this view, or null.
    Mediator* GetMediator(const View& view) const;
    size_t ViewCount() const { return _views.size(); }

protected:
    // Makes the bindings of the game.
    virtual void MapBindings() {}

private:
    // Declared first so it is destroyed last: instances and binders may hold references to it.
    Dispatcher _dispatcher;
    std::unique_ptr<Injector> _injector;
    std::unique_ptr<CommandBinder> _commandBinder;
    MediationBinder _mediationBinder;
    engine::Ref<engine::Object> _root;
    std::unordered_map<View*, std::unique_ptr<Mediator>> _views;  // value null: no mediator
    engine::Runtime* _runtime = nullptr;
    Context* _previous = nullptr;
    bool _started = false;
};

// The injector of the current runtime's context, or null when there is none.
Injector* CurrentInjector();

// The instance of T bound in the current runtime's context, or null when there is no runtime,
// no context or no binding of T. Plain components (not views) reach game services this way:
//
//   if (auto* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
template <class T> T* FindInContext() {
    Injector* injector = CurrentInjector();
    return injector && injector->Has<T>() ? &injector->Get<T>() : nullptr;
}

}  // namespace mvc
