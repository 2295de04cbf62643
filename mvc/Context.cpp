/*
 * Ties the lifetime of mediators, commands and services to one context. The constructor registers
 * the context with the runtime, fills the injector and routes dispatched events to the command
 * binder. Views then come and go through AddView and RemoveView, which create and discard their
 * mediators, with mediator calls run guarded. The destructor undoes this in a fixed order:
 * mediators, command handler, binder, injector, and finally the runtime's service entry.
 */
#include "mvc/Context.h"

#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "mvc/View.h"

namespace mvc {

namespace {
// "HomeMediator::OnRegister": where a failing mediator call is reported.
std::string MediatorOrigin(const Mediator& mediator, const char* what) { return TypeName(typeid(mediator)) + "::" + what; }
}  // namespace

Context::Context(engine::Object* root)
    : _injector(std::make_unique<Injector>()),
      _commandBinder(std::make_unique<CommandBinder>(*_injector, _dispatcher)),
      _root(root) {
    if (engine::Runtime::HasCurrent()) {
        _runtime = &engine::Runtime::Current();
        // Remembers the context registered before, so the destructor can put it back.
        _previous = _runtime->Service<Context>();
        _runtime->SetService<Context>(this);
    }
    // The runtime's scenes, so the game's scene flow takes them from the injector.
    if (_runtime) _injector->BindReference<engine::SceneManager>(_runtime->scenes());
    _injector->BindReference<Context>(*this);
    _injector->BindReference<Dispatcher>(_dispatcher);
    _dispatcher.SetCommandHandler([this](const Event& event) { _commandBinder->Trigger(event); });
}

Context::~Context() {
    // Mediators go first, while their views, the models and the dispatcher still exist.
    auto views = std::move(_views);
    // A moved-from map has no guaranteed content. Cleared, it lets an OnRemove that calls back
    // into the context find no views.
    _views.clear();
    for (auto& [view, mediator] : views) {
        view->_context = nullptr;
        if (Mediator* m = mediator.get()) engine::InvokeGuarded(MediatorOrigin(*m, "OnRemove"), [m] { m->OnRemove(); });
    }
    views.clear();
    // The handler uses the command binder, so it is detached before the binder goes; the binder in
    // turn refers to the injector and goes before it.
    _dispatcher.SetCommandHandler(nullptr);
    _commandBinder.reset();
    _injector.reset();
    // A runtime destroyed before its context has already dropped its services.
    if (_runtime && engine::Runtime::HasCurrent() && &engine::Runtime::Current() == _runtime && _runtime->Service<Context>() == this)
        _runtime->SetService<Context>(_previous);
}

Injector* CurrentInjector() {
    Context* context = engine::Runtime::CurrentService<Context>();
    return context ? &context->injector() : nullptr;
}

void Context::Start() {
    if (_started) return;
    // Set before the bindings are mapped, so a nested Start() returns at once.
    _started = true;
    MapBindings();
    _dispatcher.Dispatch(ContextEvent::START);
}

void Context::AddView(View& view) {
    if (view._context == this) return;
    view._context = this;
    // The entry is made even when no mediator follows, so ViewCount counts the view. The reference
    // stays valid if making the mediator adds more views, since an unordered_map keeps its
    // elements in place when it grows.
    auto& slot = _views[&view];
    const std::string origin = std::string("mvc::Context::AddView(") + view.TypeName() + ")";
    if (!engine::InvokeGuarded(origin, [&] { slot = _mediationBinder.MakeFor(view, *_injector); }) || !slot) return;
    Mediator* mediator = slot.get();
    engine::InvokeGuarded(MediatorOrigin(*mediator, "OnRegister"), [mediator] { mediator->OnRegister(); });
}

void Context::RemoveView(View& view) {
    auto found = _views.find(&view);
    view._context = nullptr;
    if (found == _views.end()) return;
    // Taken out of the map before OnRemove runs, so during that call GetMediator returns null for
    // this view and a second RemoveView does nothing.
    std::unique_ptr<Mediator> mediator = std::move(found->second);
    _views.erase(found);
    if (!mediator) return;
    engine::InvokeGuarded(MediatorOrigin(*mediator, "OnRemove"), [&] { mediator->OnRemove(); });
}

Mediator* Context::GetMediator(const View& view) const {
    // The map's keys are non-const pointers; the cast serves the lookup and the view is not
    // changed.
    auto found = _views.find(const_cast<View*>(&view));
    return found == _views.end() ? nullptr : found->second.get();
}

}  // namespace mvc
