#pragma once
// The parental gate's panel, shared by the gate of the home screen and the "GateCanvas"
// resource: a dimmed backdrop, the headline, the question with the answer box, a keypad of the
// digits 0 to 9 ("GateDigit0" ... "GateDigit9") and the close button ("GateCloseButton").

#include <functional>
#include <string>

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

}  // namespace content
