/*
 * Turns one touch into a drag in world space; _fingerId, -1 while nothing is held, decides whether
 * a new finger is looked for or the held one followed.
 */
#include "game/minigames/puzzle/ActualImageObjController.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

void ActualImageObjController::Update(float) {
    engine::InputSystem* input = engine::Input::System();
    engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera) return;
    // Until something is held only the first touch in the list counts, so a second finger cannot
    // take hold.
    const engine::Touch* touch = _fingerId >= 0 ? input->FindTouch(_fingerId) : (input->touchCount() > 0 ? &input->touches()[0] : nullptr);
    if (!touch) {
        _fingerId = -1;
        return;
    }
    const engine::Vec3 w = camera->ScreenToWorldPoint(touch->position);
    const engine::Vec3 at = transform().position();
    if (touch->phase == engine::TouchPhase::Began) {
        for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({w.x, w.y})) {
            if (hit->object()->name.find("ActualPuzzle") == std::string::npos) continue;
            _fingerId = touch->fingerId;
            // With the centre at x 2 and the finger at 1.5 the offset is 0.5; a finger moved to 3
            // then puts the centre at 3.5.
            _grabOffset = {at.x - w.x, at.y - w.y};
            break;
        }
        return;
    }
    if (_fingerId < 0) return;
    if (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled) {
        _fingerId = -1;
        return;
    }
    transform().SetPosition({w.x + _grabOffset.x, w.y + _grabOffset.y, at.z});
}
