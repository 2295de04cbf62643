/*
 * Turns pointer events into signals, gated by the collider that Start looks up.
 */
#include "game/ui/TouchTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

void TouchTrigger::Start() {
    _collider = GetComponent<engine::Collider2D>();
    if (!_collider) engine::Log::Warning("[TouchTrigger] Collider2D missing on object {0}", object()->name);
}

void TouchTrigger::OnPointerDown(const engine::PointerEventData&) {
    if (!_collider) return;
    onTouched.Raise();
    onTouchEvent.Raise();
}

// Does not check for an earlier press, so listeners must not assume that each release follows an
// onTouched.
void TouchTrigger::OnPointerUp(const engine::PointerEventData&) {
    if (!_collider) return;
    onTouchReleasedEvent.Raise();
}
