#include "mvc/Context.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "mvc/View.h"

namespace mvc {

namespace {
Context* g_current = nullptr;
}

Context::Context(engine::Object* root)
    : _injector(std::make_unique<Injector>()),
      _commandBinder(std::make_unique<CommandBinder>(*_injector, _dispatcher)),
      _root(root),
      _previous(g_current) {
    g_current = this;
    _injector->BindReference<Context>(*this);
    _injector->BindReference<Dispatcher>(_dispatcher);
    _dispatcher.SetCommandHandler([this](const Event& event) { _commandBinder->Trigger(event); });
}

Context::~Context() {
    // Mediators go first, while their views, the models and the dispatcher still exist.
    auto views = std::move(_views);
    _views.clear();
    for (auto& [view, mediator] : views) {
        view->_context = nullptr;
        if (mediator) mediator->OnRemove();
    }
    views.clear();
    _dispatcher.SetCommandHandler(nullptr);
    _commandBinder.reset();
    _injector.reset();
    if (g_current == this) g_current = _previous;
}

Context* Context::Current() { return g_current; }

void Context::Start() {
    if (_started) return;
    _started = true;
    MapBindings();
    _dispatcher.Dispatch(ContextEvent::START);
}

void Context::AddView(View& view) {
    if (view._context == this) return;
    view._context = this;
    auto& slot = _views[&view];
    try {
        slot = _mediationBinder.MakeFor(view, *_injector);
    } catch (const std::exception& e) {
        engine::Log::Error("[mvc::Context::AddView] No mediator for {0}: {1}", view.TypeName(), e.what());
        return;
    }
    if (!slot) return;
    Mediator* mediator = slot.get();
    try {
        mediator->OnRegister();
    } catch (const std::exception& e) {
        engine::Log::Error("[mvc::Context::AddView] Mediator of {0} failed to register: {1}", view.TypeName(), e.what());
    }
}

void Context::RemoveView(View& view) {
    auto found = _views.find(&view);
    view._context = nullptr;
    if (found == _views.end()) return;
    std::unique_ptr<Mediator> mediator = std::move(found->second);
    _views.erase(found);
    if (!mediator) return;
    try {
        mediator->OnRemove();
    } catch (const std::exception& e) {
        engine::Log::Error("[mvc::Context::RemoveView] Mediator of {0} failed to remove: {1}", view.TypeName(), e.what());
    }
}

Mediator* Context::GetMediator(const View& view) const {
    auto found = _views.find(const_cast<View*>(&view));
    return found == _views.end() ? nullptr : found->second.get();
}

}  // namespace mvc
