/*
 * Places, shows and hides the tutorial's hint objects and runs the delays that callers put before
 * them. A timer ends in the caller's callback, and _state records which hint is awaited or was
 * shown last. Taps and swipes are checked against _state, so a gesture dismisses only the hint it
 * answers. Hiding hints and stopping timers are separate steps, since a running routine never
 * looks at _state. The swipe connection lasts from OnEnable to OnDisable.
 */
#include "game/hiddenobjects/search/TutorialHiddenObjectView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputSystem.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/house/camera/CameraControllerHouseView.h"

RH_ENUM_DEFINE_NAMED(TutorialHiddenObjectView::State, "TutorialHiddenObjectView.State", TUTORIAL_HIDDEN_OBJECT_VIEW_STATE_VALUES)

namespace {
// Seconds of the pull-back to the overview after the last find.
constexpr float MOVE_OUT_DURATION = 1.0f;
// How far above the asker the tapping hand points.
constexpr float ASKER_HINT_RAISE = 2.5f;

void SetActive(engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void TutorialHiddenObjectView::SetCameraInput(bool isActive) {
    CameraControllerHouseView* controller = cameraController.Get();
    if (!controller) return;
    if (isActive)
        controller->UnlockInput();
    else
        controller->LockInput();
}

void TutorialHiddenObjectView::MoveCameraOut() {
    if (CameraControllerHouseView* controller = cameraController.Get()) controller->MoveToNode(controller->overviewNode.Get(), MOVE_OUT_DURATION, {});
}

// Sets the state before the wait begins, so that a tap on the asker can already cancel the hint
// while it is pending. StartTimer alone leaves _state as it was.
void TutorialHiddenObjectView::StartAskerHintTimer(float duration, std::function<void()> onTimerFinished) {
    _state = State::TimerAskerHint;
    StartTimer(duration, std::move(onTimerFinished));
}

void TutorialHiddenObjectView::StartTimer(float duration, std::function<void()> onTimerFinished) {
    // The handle is kept so that ClearAllTimers can stop the routine; handles of finished timers
    // stay in the list until then.
    _timers.push_back(StartRoutine(Timer(duration, std::move(onTimerFinished))));
}

engine::Routine TutorialHiddenObjectView::Timer(float duration, std::function<void()> onTimerFinished) {
    co_await engine::WaitSeconds(duration);
    if (onTimerFinished) onTimerFinished();
}

void TutorialHiddenObjectView::ClearAllTimers() {
    for (engine::RoutineHandle& timer : _timers) StopRoutine(timer);
    _timers.clear();
}

// Leaves running timers alone: a callback still waiting can bring a hint back after this call.
void TutorialHiddenObjectView::ClearAllHints() {
    SetActive(hintContainer.Get(), false);
    SetActive(tappingHint.Get(), false);
    SetActive(swipingHint.Get(), false);
    _state = State::None;
}

void TutorialHiddenObjectView::ShowAskerHint() {
    engine::Log::Info("[TutorialHiddenObjectView] Showing asker hint");
    engine::Object* hint = tappingHint.Get();
    engine::Object* asker = askerContainer.Get();
    if (hint && asker) {
        engine::Vec3 at = asker->transform.position();
        // Only x and y follow the asker; the hand keeps its own z and so its depth. An asker at y
        // 1 puts the hand at y 3.5.
        hint->transform.SetPosition({at.x, at.y + ASKER_HINT_RAISE, hint->transform.position().z});
    }
    SetActive(hint, true);
    _state = State::HintingAsker;
}

void TutorialHiddenObjectView::ShowFindHint(int locationId) {
    engine::Log::Info("[TutorialHiddenObjectView] Showing find item hint");
    engine::Object* hint = hintContainer.Get();
    // An id outside the list, such as -1, or an empty entry skips the move, and the hint appears
    // where it last stood.
    if (hint && locationId >= 0 && locationId < static_cast<int>(locations.size()))
        if (HiddenObjectLocation* place = locations[locationId].Get()) {
            engine::Vec3 at = place->object()->transform.position();
            hint->transform.SetPosition({at.x, at.y, hint->transform.position().z});
        }
    SetActive(hint, true);
    _state = State::HintingItem;
}

void TutorialHiddenObjectView::ShowSwipingHint() {
    engine::Log::Info("[TutorialHiddenObjectView] Showing swiping hint");
    SetActive(swipingHint.Get(), true);
    _state = State::HintingSwipe;
}

void TutorialHiddenObjectView::ClearAskerHint() {
    // A tap during an item or swipe hint changes nothing, so timers that belong to the search
    // itself keep running.
    if (_state != State::TimerAskerHint && _state != State::HintingAsker) return;
    ClearAllHints();
    ClearAllTimers();
}

void TutorialHiddenObjectView::OnEnable() {
    if (auto* input = engine::Runtime::CurrentService<engine::InputSystem>())
        _onFingerSwipe = input->gestures().fingerSwipe.Connect([this](const engine::Finger& finger) { OnFingerSwipe(finger); });
}

// The handler captures this view, so it must not stay connected while the view is disabled.
void TutorialHiddenObjectView::OnDisable() { _onFingerSwipe.Disconnect(); }

void TutorialHiddenObjectView::OnFingerSwipe(const engine::Finger& finger) {
    if (_state != State::HintingSwipe) return;
    engine::Vec2 d = finger.swipeScreenDelta();
    // Accepts only a swipe with negative y that is steeper than it is wide: (30, -50) passes since
    // -50 < -30, while (-60, -50) and the exact diagonal (50, -50) do not.
    if (d.y < -std::fabs(d.x)) ClearAllHints();
}

std::string TutorialHiddenObjectView::DebugText() const { return HiddenObjectView::DebugText() + " hint=" + EnumName(_state); }
