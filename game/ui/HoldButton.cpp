/*
 * Measures a hold as the clock time since the press and turns it into the ring's fill. The pointer
 * handlers start and end the hold; Update judges it each frame, raises the signal on completion
 * and drains the ring after release.
 */
#include "game/ui/HoldButton.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

void HoldButton::Update(float dt) {
    if (_holding && isPressed() && IsInteractable()) {
        const int64_t held = engine::Time::timeMicros() - _downAtMicros;
        // Adding 0.5 rounds to the nearest microsecond, so 3 s gives 3000000. A hold time of 0
        // completes at the first Update.
        const auto needed = static_cast<int64_t>(holdSeconds * engine::Runtime::MICROS_PER_SECOND + 0.5f);
        _progress = needed > 0 ? std::min(1.0f, static_cast<float>(held) / static_cast<float>(needed)) : 1.0f;
        if (held >= needed) {
            // Cleared before the signal, so one press cannot raise it twice.
            _holding = false;
            ShowProgress();
            onHeld.Raise();
            return;
        }
    } else {
        _holding = false;
        // While the pointer stays down after a finished hold, the ring keeps its fill.
        if (!isPressed()) _progress = std::max(0.0f, _progress - dt / DRAIN_SECONDS);
    }
    ShowProgress();
}

void HoldButton::OnPointerDown(const engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!isPressed()) return;
    _holding = true;
    // The finger came down during this frame: its time counts from the frame's start.
    _downAtMicros = engine::Time::timeMicros() - engine::Time::deltaMicros();
}

void HoldButton::OnPointerUp(const engine::PointerEventData& e) {
    Selectable::OnPointerUp(e);
    _holding = false;
}

void HoldButton::OnDisable() {
    Selectable::OnDisable();
    _holding = false;
    _progress = 0;
    ShowProgress();
}

void HoldButton::ShowProgress() {
    if (engine::Image* image = ring.Get()) image->fillAmount = _progress;
}
