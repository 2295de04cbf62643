#pragma once
// FinishedMissionView: the end screen of a mission scene, hidden until the action is over.
// Show() brings up the celebration panel with its continue button and the confetti and starts
// the children's cheering; the continue button calls OnContinue(), which raises onContinue and
// then stops the cheering. Whether continuing is allowed yet is its mediator's business.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "mvc/View.h"

namespace engine {
class Object;
}

class FinishedMissionView : public mvc::View {
public:
    // Raised by the continue button.
    engine::Signal<> onContinue;

    // The celebration panel with its continue button; inactive until shown (scene data).
    engine::Ref<engine::Object> content;
    // The confetti effect; inactive until shown (scene data).
    engine::Ref<engine::Object> confetti;

    // Shows the panel and the confetti and starts the loop KidsCheer.
    void Show();
    // Bound to the continue button: raises onContinue, then stops the loop KidsCheer.
    void OnContinue();

    const char* TypeName() const override { return "FinishedMissionView"; }
};
