#include "game/minigames/puzzle/UserControlledJigsawPuzzle.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

// The world point under a screen point, seen by the main camera.
bool PointerWorld(engine::Vec2 screen, engine::Vec2& world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec3 w = camera->ScreenToWorldPoint(screen);
    world = {w.x, w.y};
    return true;
}

}  // namespace

void UserControlledJigsawPuzzle::UnholdPiece() {
    // Back to the depth it had when picked up (the lift undone exactly, not by adding LIFT to
    // the lifted depth, which would drift in the last bits).
    if (engine::Object* piece = _CurrentHoldingPiece.Get()) {
        engine::Vec3 p = piece->transform.position();
        piece->transform.SetPosition({p.x, p.y, _CurrentHoldingPieceDPos.z});
    }
    _CurrentHoldingPiece.Reset();
}

void UserControlledJigsawPuzzle::Update(float) {
    const engine::Touch* touch = nullptr;
    if (engine::InputSystem* input = engine::Input::System()) {
        if (_fingerId >= 0) touch = input->FindTouch(_fingerId);
        if (!touch && input->touchCount() > 0) touch = &input->touches()[0];
    }
    if (!touch) return;
    engine::Vec2 world;
    if (!PointerWorld(touch->position, world)) return;

    // 1. A held piece follows the finger.
    if (engine::Object* piece = _CurrentHoldingPiece.Get()) {
        engine::Vec3 p = piece->transform.position();
        piece->transform.SetPosition({world.x, world.y, p.z});
    }
    // 2. Down: the front-most piece under the finger is picked up.
    if (touch->phase == engine::TouchPhase::Began && !IsHoldingPiece()) {
        _fingerId = touch->fingerId;
        for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(world)) {
            engine::Object* piece = hit->object();
            if (piece->name.find("Piece") == std::string::npos) continue;
            _CurrentHoldingPiece = engine::Ref<engine::Object>(piece);
            _CurrentHoldingPieceDPos = piece->transform.position();
            engine::Vec3 p = _CurrentHoldingPieceDPos;
            piece->transform.SetPosition({p.x, p.y, p.z - LIFT});
            for (engine::Object* child : piece->Children())
                if (child->name != piece->name) {
                    engine::Vec3 local = child->transform.localPosition();
                    child->transform.SetLocalPosition({local.x, local.y, 0});
                }
            OnPiecePickup.Raise(piece);
            break;
        }
    }
    // 3. Up: the held piece is let go.
    if (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled) {
        _fingerId = -1;
        if (engine::Object* piece = _CurrentHoldingPiece.Get()) {
            OnPieceDrop.Raise(piece);
            UnholdPiece();
        }
    }
}
