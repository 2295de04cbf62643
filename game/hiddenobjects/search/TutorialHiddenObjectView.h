#pragma once
// TutorialHiddenObjectView: the search's view in the tutorial house, with the hints: a tapping
// hand over the asker, a hand on the hiding place and a swiping hand towards the second room.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/EnumExtensions.h"
#include "game/hiddenobjects/search/HiddenObjectView.h"

namespace engine {
class Object;
struct Finger;
}
class CameraControllerHouseView;

class TutorialHiddenObjectView : public HiddenObjectView {
public:
#define TUTORIAL_HIDDEN_OBJECT_VIEW_STATE_VALUES(X) X(None, 0) X(TimerAskerHint, 1) X(HintingAsker, 2) X(HintingItem, 3) X(HintingSwipe, 4)
    enum class State : int32_t { TUTORIAL_HIDDEN_OBJECT_VIEW_STATE_VALUES(RH_ENUM_VALUE) };

    engine::Ref<engine::Object> askerContainer;
    engine::Ref<engine::Object> hintContainer;
    engine::Ref<engine::Object> tappingHint;
    engine::Ref<engine::Object> swipingHint;
    engine::Ref<CameraControllerHouseView> cameraController;

    void SetCameraInput(bool isActive);
    void MoveCameraOut();
    void StartAskerHintTimer(float duration, std::function<void()> onTimerFinished);
    void StartTimer(float duration, std::function<void()> onTimerFinished);
    void ClearAllTimers();
    void ClearAllHints();
    void ShowAskerHint();
    void ShowFindHint(int locationId);
    void ShowSwipingHint();
    // Bound to a tap on the asker.
    void ClearAskerHint();

    State state() const { return _state; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TutorialHiddenObjectView"; }
    std::string DebugText() const override;

private:
    engine::Routine Timer(float duration, std::function<void()> onTimerFinished);
    void OnFingerSwipe(const engine::Finger& finger);
    State _state = State::None;
    std::vector<engine::RoutineHandle> _timers;
    engine::Connection _onFingerSwipe;
};

RH_ENUM_FUNCTIONS(TutorialHiddenObjectView::State)
