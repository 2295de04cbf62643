#pragma once
// The parental gate's panel, shared by the gate of the home screen and the "GateCanvas"
// resource: a dimmed backdrop, the headline, the question with the answer box, a keypad of the
// digits 0 to 9 ("GateDigit0" ... "GateDigit9") and the close button ("GateCloseButton").

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace content {

struct GatePanelParts {
    engine::Object* container = nullptr;
    engine::Label* headline = nullptr;
    engine::Label* task = nullptr;
    engine::Label* result = nullptr;
};

// Builds the panel below `parent`; the keypad calls `onDigit` with its digit as text.
GatePanelParts BuildGatePanel(engine::Object* parent, std::function<void(const std::string&)> onDigit, std::function<void()> onClose);

// The panel wired to a gate component (QMGate or QMGateView): digits and close reach the gate
// while it lives, and its labels are set.
template <class Gate>
GatePanelParts BuildGatePanelFor(engine::Object* parent, Gate* gate) {
    engine::Ref<Gate> self(gate);
    GatePanelParts parts = BuildGatePanel(
        parent,
        [self](const std::string& digit) {
            if (self) self->OnNumberClick(digit);
        },
        [self] {
            if (self) self->OnCloseClick();
        });
    gate->headline = parts.headline;
    gate->task = parts.task;
    gate->result = parts.result;
    return parts;
}

}  // namespace content
