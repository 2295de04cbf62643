#pragma once
// CameraControllerHouseView: the house's one camera. Zoomed out it shows the whole house and a
// finger drags it up and down (with coasting after the finger lifts); zoomed in it rests on a
// room's node and moves between nodes along the node graph. Node moves go through an input
// lock that popups and scripted sequences hold.
//
// The drag state machine runs in LateUpdate, after the TouchFollower has read this frame's touch.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumExtensions.h"
#include "game/house/camera/CameraNode.h"
#include "mvc/View.h"

namespace engine {
class Camera;
}
class AspectRatioWidthScaler;
class TouchFollower;

class CameraControllerHouseView : public mvc::View {
public:
#define CAMERA_CONTROLLER_HOUSE_STATE_VALUES(X)                                         \
    X(None, 0)             /* before the camera was placed */                           \
    X(ZoomedOut, 1)        /* at the overview, waiting for a finger */                  \
    X(ZoomedIn, 2)         /* at a room node; no dragging */                            \
    X(PossiblyDragging, 3) /* a finger is down but has not moved far enough */          \
    X(Dragging, 4)         /* the finger drags the camera vertically */                 \
    X(DraggingKinetic, 5)  /* the finger has lifted; the camera coasts */               \
    X(Zooming, 6)          /* declared; nothing enters it */
    enum class State : int32_t { CAMERA_CONTROLLER_HOUSE_STATE_VALUES(RH_ENUM_VALUE) };
    using Direction = CameraNode::Connection::Direction;

    // Raised by UpdateState.
    engine::Signal<> onZoomIn;
    engine::Signal<> onZoomOut;

    engine::Ref<engine::Camera> mainCamera;
    // Where the camera goes when the controller starts.
    engine::Ref<CameraNode> startingNode;
    // The zoomed-out view of the whole house.
    engine::Ref<CameraNode> overviewNode;
    engine::Ref<TouchFollower> touchFollower;
    // World units a finger must travel before a drag starts.
    float dragThresholdDistance = 0.05f;
    // Seconds the camera coasts after a drag.
    float speedDampeningTime = 0.5f;
    // Bounds of the camera's y while dragging and coasting.
    float cameraYMin = 0;
    float cameraYMax = 0;

    // True while the lock count is above 0.
    bool inputLocked() const { return _acceptingInputLock > 0; }
    int32_t lockCount() const { return _acceptingInputLock; }
    void LockInput();
    void UnlockInput();

    // The zoom-out button: a click, then the guarded move to the overview that ends ZoomedOut.
    void MoveToOverviewNode(float duration);
    // Moves along the single connection of the current node in `direction`, or warns.
    void MoveToDirection(Direction direction, float duration);
    // The guarded move used by all input (dropped while dragging or locked, delayed by 0.1 s
    // in the overview so that a drag can cancel it).
    void RequestToMoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess);
    // The unguarded move; `onSuccess` runs at once, not when the camera arrives.
    void MoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess);
    // Stores `newState`, raising onZoomOut (ZoomedOut) or onZoomIn (any other) when it changes.
    void UpdateState(State newState);

    State state() const { return _state; }
    CameraNode* currentNode() const { return _currentNode.Get(); }

    void Start() override;
    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "CameraControllerHouseView"; }
    // "state=ZoomedIn node=kitchen lock=0".
    std::string DebugText() const override;

private:
    engine::Routine DecideIfMoveToNode(engine::Ref<CameraNode> node, float duration, std::function<void()> onSuccess);
    void BeginPossibleDrag();
    void DragStep(float dt);
    void CoastStep(float dt);
    void SetCameraY(float y);
    float SizeScale() const;

    engine::Vec2 _dragStart;
    float _distance = 0;
    float _speed = 0;
    float _currentSpeedDampeningTime = 0;
    State _state = State::None;
    engine::Ref<CameraNode> _currentNode;
    engine::Ref<AspectRatioWidthScaler> _scaleToWidth;
    int32_t _acceptingInputLock = 0;
    // Drags begun so far; a pending move from a tap gives way to one begun after it.
    int _dragsStarted = 0;
    engine::Tween _moveTween;
    engine::Tween _sizeTween;
};

RH_ENUM_FUNCTIONS(CameraControllerHouseView::State)
