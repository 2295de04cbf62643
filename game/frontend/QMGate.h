#pragma once
// QMGate: the self-contained parental gate made from the resource "GateCanvas". It asks one
// addition when it first becomes active; the right digit opens `shopURL`, and any answer or
// the close button closes the gate for good (its object is destroyed).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/frontend/Sum.h"

namespace engine {
class Label;
}

namespace QuillmossUtils {

class QMGate : public engine::Component {
public:
    // Raised when the gate closes.
    using CloseEvent = engine::Signal<>;
    // The resource the gate is made from.
    static constexpr const char* RESOURCE = "GateCanvas";
    // Seconds between the tap on a digit and the verdict.
    static constexpr float CHECK_DELAY = 0.5f;

    // The link opened when the question is answered right.
    std::string shopURL;
    engine::Ref<engine::Label> headline;
    engine::Ref<engine::Label> task;
    engine::Ref<engine::Label> result;
    CloseEvent OnCloseGate;
    std::string correctResult;
    std::string input;
    int taskIndex = 0;
    bool checkingResult = false;
    std::vector<Sum> tasks;

    void Awake() override;
    // A digit button was tapped (its digit as text); ignored while an answer is being checked.
    void OnNumberClick(const std::string& number);
    // The close button.
    void OnCloseClick();
    // Raises OnCloseGate and destroys the gate's object.
    void Close();
    const char* TypeName() const override { return "QMGate"; }

    // The four questions this gate asks.
    static std::vector<Sum> BuildTasks();

private:
    engine::Routine CheckResult();
};

}  // namespace QuillmossUtils
