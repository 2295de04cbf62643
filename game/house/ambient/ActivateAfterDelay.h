/*
 * Declares a one-shot timer whose Start launches a private routine that works from the two public
 * fields.
 */
#pragma once
// ActivateAfterDelay: `delay` seconds after it starts, activates `container`.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class ActivateAfterDelay : public engine::Component {
public:
    // In seconds; read once as the wait begins, so a later change does not alter it.
    float delay = 0;
    engine::Ref<engine::Object> container;

    void Start() override;
    const char* TypeName() const override { return "ActivateAfterDelay"; }

private:
    engine::Routine Activate();
};
