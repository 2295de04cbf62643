/*
 * Connects a component's lifetime to the current context, registering after its own set-up and
 * unregistering before its own clean-up.
 */
#include "mvc/View.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "mvc/Context.h"

namespace mvc {

View::~View() {
    // Covers a view destroyed while still registered; after OnDestroy() the pointer is already
    // null.
    if (_context) _context->RemoveView(*this);
}

void View::Awake() {
    OnViewAwake();
    Context* current = engine::Runtime::CurrentService<Context>();
    if (!current) {
        engine::Log::Warning("[mvc::View::Awake] No context to register view {0} on {1}", TypeName(), object()->name);
        return;
    }
    current->AddView(*this);
}

void View::OnDestroy() {
    if (_context) _context->RemoveView(*this);
    OnViewDestroy();
}

}  // namespace mvc
