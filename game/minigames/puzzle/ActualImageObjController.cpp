#include "game/minigames/puzzle/ActualImageObjController.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

void ActualImageObjController::Update(float) {
    engine::InputSystem* input = engine::Input::System();
    engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera || input->touchCount() == 0) return;
    const engine::Touch& touch = input->touches()[0];
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) return;
    engine::Vec3 w = camera->ScreenToWorldPoint(touch.position);
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({w.x, w.y})) {
        if (hit->object()->name.find("ActualPuzzle") == std::string::npos) continue;
        engine::Vec3 p = transform().position();
        transform().SetPosition({w.x, w.y, p.z});
        return;
    }
}
