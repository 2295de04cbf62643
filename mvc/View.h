#pragma once
// View: a scene component that registers with its runtime's context when it first becomes
// active (in any loaded scene) and unregisters when destroyed; the context then makes and
// removes its mediator. Views keep Awake and OnDestroy for this; they override OnViewAwake()
// (runs before registration, so the view is set up when its mediator first sees it) and
// OnViewDestroy() (runs after its mediator was removed).

#include "engine/core/Component.h"

namespace mvc {

class Context;

class View : public engine::Component {
public:
    ~View() override;

    void Awake() final;
    void OnDestroy() final;

    // The context this view is registered with, or null.
    Context* context() const { return _context; }

protected:
    // The view's own set-up when it is first active.
    virtual void OnViewAwake() {}
    // The view's own clean-up when it is destroyed.
    virtual void OnViewDestroy() {}

private:
    friend class Context;
    Context* _context = nullptr;
};

}  // namespace mvc
