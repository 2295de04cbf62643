/*
 * Turns a finger swipe into one camera move, then holds a flag for a short time so that quick
 * swipes don't start several pans. It listens from OnEnable to OnDisable.
 */
#include "game/house/camera/SwipeControllerHouse.h"

#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputSystem.h"
#include "game/house/camera/CameraControllerHouseView.h"

namespace {
// Seconds swipes stay ignored after one.
constexpr float SWIPE_BLOCK_TIME = 0.2f;
}  // namespace

void SwipeControllerHouse::OnEnable() {
    if (auto* input = engine::Runtime::CurrentService<engine::InputSystem>())
        _onFingerSwipe = input->gestures().fingerSwipe.Connect([this](const engine::Finger& finger) { OnFingerSwipe(finger); });
}

void SwipeControllerHouse::OnDisable() {
    _onFingerSwipe.Disconnect();
    // Cleared here so that the component doesn't come back blocked when the wait was cut short.
    _blockInput = false;
}

void SwipeControllerHouse::OnFingerSwipe(const engine::Finger& finger) {
    if (_blockInput) return;
    using Direction = CameraControllerHouseView::Direction;
    engine::Vec2 d = finger.swipeScreenDelta();
    std::optional<Direction> direction;
    // The longer axis wins: (-30, 10) gives -30 < -10, so Right. An exact diagonal such as (20,
    // 20) fails all four strict tests and moves nothing.
    if (d.x < -std::fabs(d.y)) direction = Direction::Right;
    else if (d.x > std::fabs(d.y)) direction = Direction::Left;
    else if (d.y < -std::fabs(d.x)) direction = Direction::Up;
    else if (d.y > std::fabs(d.x)) direction = Direction::Down;
    if (direction)
        if (CameraControllerHouseView* controller = cameraController.Get()) controller->MoveToDirection(*direction, cameraPanDuration);
    // The block starts even when the swipe had no clear direction.
    StartRoutine(BlockInput(SWIPE_BLOCK_TIME));
}

engine::Routine SwipeControllerHouse::BlockInput(float seconds) {
    _blockInput = true;
    co_await engine::WaitSeconds(seconds);
    _blockInput = false;
}
