/*
 * Samples the touches each frame, decides whether a lone finger is active and maps its screen
 * point into the world through the main camera. The point is stored only if the collider cached by
 * Start lies under it.
 */
#include "game/ui/TouchFollower.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

void TouchFollower::Start() {
    _collider = GetComponent<engine::Collider2D>();
    if (!_collider) engine::Log::Warning("[TouchTrigger] Collider2D missing on object {0}", object()->name);
}

void TouchFollower::Update(float) {
    bool down = false;
    engine::Touch touch;
    if (engine::Input::touchCount() == 1) {
        touch = engine::Input::GetTouch(0);
        down = touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved;
    }
    if (!down) {
        _isTouched = false;
        return;
    }
    engine::Camera* cam = engine::Camera::Main();
    engine::Collider2D* own = _collider.Get();
    if (cam && own) {
        engine::Vec2 world = cam->ScreenToWorldPoint(touch.position).xy();
        bool onThis;
        if (catchAll) {
            auto all = engine::Physics2D::OverlapPointAll(world);
            onThis = std::find(all.begin(), all.end(), own) != all.end();
        } else {
            // This query yields a single collider, so another one returned in place of the
            // object's own blocks the update.
            onThis = engine::Physics2D::OverlapPoint(world) == own;
        }
        if (onThis) position = world;
    }
    // Set even when the point misses the collider or there is no camera, so isTouched() can be
    // true while position still holds an older point.
    _isTouched = true;
}
