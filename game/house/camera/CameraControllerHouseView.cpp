/*
 * Moves one camera by two means: tweens between nodes, and direct changes of its y while a finger
 * drags. Requests from buttons and taps pass RequestToMoveToNode(), which may drop or delay them,
 * before MoveToNode() sets the camera going and reports the zoom. LateUpdate() steps the drag
 * states and shares _state with the requests, so a drag can cancel a waiting tap. Zoom changes go
 * through UpdateState(), which raises signals; drag steps write _state directly and raise none.
 */
#include "game/house/camera/CameraControllerHouseView.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/core/AspectRatioWidthScaler.h"
#include "game/ui/TouchFollower.h"
#include "mvc/Context.h"

namespace {
// Seconds a tap in the overview waits before its move, so that a drag can cancel it.
constexpr float MOVE_DECISION_DELAY = 0.1f;
}  // namespace

RH_ENUM_DEFINE_NAMED(CameraControllerHouseView::State, "CameraControllerHouseView.State", CAMERA_CONTROLLER_HOUSE_STATE_VALUES)

void CameraControllerHouseView::LockInput() {
    ++_acceptingInputLock;
    engine::Log::Info("[CameraControllerHouseView::LockInput] Locking input lockCount(post)={0}", _acceptingInputLock);
}

void CameraControllerHouseView::UnlockInput() {
    // Stops at 0, so a surplus unlock can't cancel out a later lock.
    _acceptingInputLock = std::max(0, _acceptingInputLock - 1);
    engine::Log::Info("[CameraControllerHouseView::Unlocking] Unlocking input lockCount(post)={0}", _acceptingInputLock);
}

void CameraControllerHouseView::MoveToOverviewNode(float duration) {
    // The click sounds even when the request below is then dropped.
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
    engine::Ref<CameraControllerHouseView> self(this);
    RequestToMoveToNode(overviewNode.Get(), duration, [self] {
        // MoveToNode() may already have set ZoomedIn for this node; this callback runs after it
        // and has the last word.
        if (self) self->UpdateState(State::ZoomedOut);
    });
}

void CameraControllerHouseView::MoveToDirection(Direction direction, float duration) {
    CameraNode* current = _currentNode.Get();
    std::vector<CameraNode*> targets = current ? current->GetConnections(direction) : std::vector<CameraNode*>{};
    // Exactly one target is required: none, or two in the same direction, leaves the camera where
    // it is.
    if (targets.size() != 1) {
        engine::Log::Warning("[CameraControllerHouse::MoveToDirection] Could not find connection for direction {0}", direction);
        return;
    }
    RequestToMoveToNode(targets.front(), duration, {});
}

void CameraControllerHouseView::RequestToMoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess) {
    // Requests dropped here or by the lock never call `onSuccess`.
    if (_state == State::Dragging) return;
    if (_acceptingInputLock > 0) {
        engine::Log::Info("[CameraControllerHouseView::RequestToMoveToNode] Input is locked lockCount={0}", _acceptingInputLock);
        return;
    }
    // In these two states the touch may still turn into a drag, so the move is put off.
    if (_state == State::ZoomedOut || _state == State::PossiblyDragging) {
        StartRoutine(DecideIfMoveToNode(node, duration, std::move(onSuccess)));
        return;
    }
    MoveToNode(node, duration, std::move(onSuccess));
}

engine::Routine CameraControllerHouseView::DecideIfMoveToNode(engine::Ref<CameraNode> node, float duration, std::function<void()> onSuccess) {
    // A drag that began within the wait cancels the move, also when it has already ended (a
    // quick flick coasts on instead of zooming in).
    int dragsBefore = _dragsStarted;
    co_await engine::WaitSeconds(MOVE_DECISION_DELAY);
    // The Ref may have become null during the wait; MoveToNode() checks for that.
    if (_state != State::Dragging && _dragsStarted == dragsBefore) MoveToNode(node.Get(), duration, std::move(onSuccess));
}

void CameraControllerHouseView::MoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess) {
    engine::Camera* camera = mainCamera.Get();
    if (!node || !camera) {
        engine::Log::Warning("[CameraControllerHouseView::MoveToNode] No node or camera to move to");
        return;
    }
    engine::Vec3 target = node->transform().position();
    // A node size of 5 with a scale factor of 1.2 gives an orthographic size of 6.
    float size = node->cameraSize * SizeScale();
    if (duration > 0) {
        // Old tweens end first, or two would pull the camera at once.
        _moveTween.Kill(false);
        _sizeTween.Kill(false);
        _moveTween = engine::Tweens::Move(camera->object(), target, duration).SetEase(engine::Ease::InOutCubic);
        _sizeTween = engine::Tweens::OrthoSize(camera, size, duration).SetEase(engine::Ease::InOutCubic);
    } else {
        camera->transform().SetPosition(target);
        camera->orthographicSize = size;
    }
    // Set when the move begins, so a MoveToDirection() during the tween starts from the
    // destination's connections.
    _currentNode = node;
    // The starting node is left out so that placing the camera in Start() doesn't count as zooming
    // in.
    if (node != startingNode.Get()) UpdateState(State::ZoomedIn);
    if (onSuccess) onSuccess();
}

void CameraControllerHouseView::UpdateState(State newState) {
    if (newState == _state) return;
    // Signals go out before _state is stored: a listener that calls state() still sees the old
    // value.
    if (newState == State::ZoomedOut) onZoomOut.Raise();
    else onZoomIn.Raise();
    _state = newState;
}

void CameraControllerHouseView::Start() {
    _scaleToWidth = GetComponent<AspectRatioWidthScaler>();
    // Must come before MoveToNode(), which reads the factor through SizeScale().
    if (AspectRatioWidthScaler* scaler = _scaleToWidth.Get()) scaler->UpdateCameraSizeScaleFactor();
    engine::Ref<CameraControllerHouseView> self(this);
    MoveToNode(startingNode.Get(), 0, [self] {
        // Written directly, so no zoom-out is announced at startup.
        if (self) self->_state = State::ZoomedOut;
    });
}

void CameraControllerHouseView::LateUpdate(float dt) {
    TouchFollower* follower = touchFollower.Get();
    bool fingerDown = follower && follower->isTouched();
    switch (_state) {
        case State::ZoomedOut:
            if (fingerDown) BeginPossibleDrag();
            break;
        case State::PossiblyDragging:
            // Lifted below the threshold: it was a tap, and a move waiting in DecideIfMoveToNode()
            // can go ahead.
            if (!fingerDown) {
                _state = State::ZoomedOut;
                break;
            }
            _distance = engine::Vec2::Distance(follower->position, _dragStart);
            if (_distance > dragThresholdDistance) {
                _state = State::Dragging;
                ++_dragsStarted;
                // Measuring starts afresh here, so the camera doesn't jump by the distance spent
                // on reaching the threshold.
                _dragStart = follower->position;
            }
            break;
        case State::Dragging:
            if (fingerDown) {
                DragStep(dt);
            } else {
                _currentSpeedDampeningTime = 0;
                _state = State::DraggingKinetic;
            }
            break;
        case State::DraggingKinetic:
            // A new touch ends the coasting at once.
            if (fingerDown) BeginPossibleDrag();
            else CoastStep(dt);
            break;
        case State::None:
        case State::ZoomedIn:
        case State::Zooming:
            break;
    }
}

void CameraControllerHouseView::BeginPossibleDrag() {
    _state = State::PossiblyDragging;
    _dragStart = touchFollower->position;
}

void CameraControllerHouseView::DragStep(float dt) {
    TouchFollower* follower = touchFollower.Get();
    // From a start of 2.0 to a finger at 2.3 the distance is 0.3: the camera goes down by 0.3, so
    // the house follows the finger up. Over 0.02 s that is a speed of 15, which CoastStep() takes
    // over.
    _distance = follower->position.y - _dragStart.y;
    _speed = dt > 0 ? _distance / dt : 0;
    if (engine::Camera* camera = mainCamera.Get()) SetCameraY(camera->transform().position().y - _distance);
    // Takes the camera's shift out of the finger's position, so the next step measures only new
    // travel.
    follower->position.y -= _distance;
    _dragStart = follower->position;
}

void CameraControllerHouseView::CoastStep(float dt) {
    _currentSpeedDampeningTime += dt;
    // A dampening time of 0 fails this test at once, which also keeps the division below from
    // dividing by zero.
    if (_currentSpeedDampeningTime < speedDampeningTime) {
        if (engine::Camera* camera = mainCamera.Get()) {
            // Falls in a straight line from 1 to 0: 0.1 s into a 0.5 s coast it is 0.8.
            float factor = 1 - _currentSpeedDampeningTime / speedDampeningTime;
            SetCameraY(camera->transform().position().y - factor * _speed * dt);
        }
    } else {
        _speed = 0;
        _state = State::ZoomedOut;
    }
}

void CameraControllerHouseView::SetCameraY(float y) {
    engine::Camera* camera = mainCamera.Get();
    engine::Vec3 p = camera->transform().position();
    // Needs cameraYMin to be no greater than cameraYMax, as std::clamp requires. Callers have
    // already checked the camera for null.
    p.y = std::clamp(y, cameraYMin, cameraYMax);
    camera->transform().SetPosition(p);
}

float CameraControllerHouseView::SizeScale() const {
    const AspectRatioWidthScaler* scaler = _scaleToWidth.Get();
    return scaler ? scaler->cameraSizeScaleFactor : 1.0f;
}

std::string CameraControllerHouseView::DebugText() const {
    std::string node = "none";
    if (CameraNode* n = _currentNode.Get()) node = n->object()->parent() ? n->object()->parent()->name : n->object()->name;
    return "state=" + EnumName(_state) + " node=" + node + " lock=" + std::to_string(_acceptingInputLock);
}
