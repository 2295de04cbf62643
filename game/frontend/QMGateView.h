#pragma once
// QMGateView: the parental gate as a panel of its scene, shown on demand. It asks one addition
// per showing; a tap on a digit is checked after half a second and runs the success or failure
// action, then the panel closes. The close button runs the cancel action.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frontend/Sum.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace QuillmossUtils {

class QMGateView : public engine::Component {
public:
    using Sum = QuillmossUtils::Sum;
    using Action = std::function<void()>;
    // Seconds between the tap on a digit and the verdict.
    static constexpr float CHECK_DELAY = 0.5f;

    engine::Ref<engine::Label> headline;
    engine::Ref<engine::Label> task;
    engine::Ref<engine::Label> result;
    // The visible panel.
    engine::Ref<engine::Object> container;

    // Shows a new question; success runs `onSuccess`, failure and cancel do nothing.
    void Show(Action onSuccess);
    // Shows a new question with the three outcomes.
    void Show(Action onSuccess, Action onFailure, Action onCancel);
    // A digit button was tapped (its digit as text); ignored while an answer is being checked.
    void OnNumberClick(const std::string& number);
    // The close button: runs the cancel action and hides the panel.
    void OnCloseClick();
    // True while the panel shows.
    bool IsShown() const;
    // The expected answer of the current question.
    const std::string& correctResult() const { return _correctResult; }
    bool checkingResult() const { return _checkingResult; }
    const std::vector<Sum>& tasks() const { return _tasks; }
    const char* TypeName() const override { return "QMGateView"; }

    // The five questions this gate asks.
    static std::vector<Sum> BuildTasks();

private:
    engine::Routine CheckResult(std::string number);
    void SetContainerActive(bool active);
    std::string _correctResult;
    int _taskIndex = 0;
    std::vector<Sum> _tasks;
    bool _checkingResult = false;
    Action _onSuccess, _onFailure, _onCancel;
    engine::RoutineHandle _check;
};

}  // namespace QuillmossUtils
