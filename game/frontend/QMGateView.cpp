/*
 * Runs a reusable gate panel that asks one random sum per showing. Show draws the question and
 * stores the three actions, a digit tap starts a delayed check, and the check or the close button
 * ends the showing. The handle in _check lets Show and OnCloseClick stop a verdict that is still
 * pending.
 */
#include "game/frontend/QMGateView.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"

namespace QuillmossUtils {

std::vector<Sum> QMGateView::BuildTasks() {
    return {{"1 + 1 =", "2"}, {"2 + 2 =", "4"}, {"3 + 3 =", "6"}, {"4 + 4 =", "8"}, {"2 + 3 =", "5"}};
}

void QMGateView::Show(Action onSuccess) { Show(std::move(onSuccess), [] {}, [] {}); }

void QMGateView::Show(Action onSuccess, Action onFailure, Action onCancel) {
    // A check left from an earlier showing would otherwise judge its old digit against the new
    // question.
    if (_check) StopRoutine(_check);
    _check = {};
    _checkingResult = false;
    _tasks = BuildTasks();
    _taskIndex = engine::Random::Shared().Range(0, static_cast<int>(_tasks.size()));
    if (engine::Label* r = result.Get()) r->SetText("");
    if (engine::Label* t = task.Get()) t->SetText(_tasks[static_cast<size_t>(_taskIndex)].task);
    _correctResult = _tasks[static_cast<size_t>(_taskIndex)].result;
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _onCancel = std::move(onCancel);
    SetContainerActive(true);
}

void QMGateView::OnNumberClick(const std::string& number) {
    if (_checkingResult) return;
    _checkingResult = true;
    if (engine::Label* r = result.Get()) r->SetText(number);
    _check = StartRoutine(CheckResult(number));
}

void QMGateView::OnCloseClick() {
    // Closing during the delay drops the pending verdict, so the cancel action is not followed by
    // success or failure as well.
    if (_check) StopRoutine(_check);
    _check = {};
    _checkingResult = false;
    if (Action cancel = _onCancel) cancel();
    SetContainerActive(false);
}

bool QMGateView::IsShown() const {
    engine::Object* c = container.Get();
    return c && c->activeInHierarchy();
}

// The digit is taken by value because the caller's string may be gone after the wait. For the
// question "2 + 3 =", the text "5" picks the success action and any other text the failure action.
engine::Routine QMGateView::CheckResult(std::string number) {
    co_await engine::WaitSeconds(CHECK_DELAY);
    // Cleared before the outcome runs: if that calls Show, Show must not stop the very routine it
    // is called from.
    _check = {};
    // Copies: an outcome may show the gate again, which replaces the actions.
    Action outcome = number == _correctResult ? _onSuccess : _onFailure;
    // The panel is hidden before the outcome runs, so a gate shown again by the outcome stays
    // visible.
    SetContainerActive(false);
    _checkingResult = false;
    if (outcome) outcome();
}

void QMGateView::SetContainerActive(bool active) {
    if (engine::Object* c = container.Get()) c->SetActive(active);
}

}  // namespace QuillmossUtils
