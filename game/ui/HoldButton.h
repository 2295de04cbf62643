#pragma once
// HoldButton: a control that acts only after a pointer has held it down for `holdSeconds` without
// letting go, while its ring fills like a clock hand. Letting go earlier empties the ring and
// nothing happens, so the random taps of a small child never reach what it guards (the reset of
// the player's progress).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Image;
}

class HoldButton : public engine::Selectable {
public:
    // Seconds of holding before the button acts.
    static constexpr float HOLD_SECONDS = 3;
    // Seconds the full ring takes to empty again once let go early.
    static constexpr float DRAIN_SECONDS = 0.25f;

    // Raised once per press, when the hold is complete; the pointer must go up before the next.
    engine::Signal<> onHeld;
    float holdSeconds = HOLD_SECONDS;
    // The radially filled picture that shows how far the hold has come (optional).
    engine::Ref<engine::Image> ring;

    // 0 (not held) to 1 (held long enough).
    float progress() const { return _progress; }
    void Update(float dt) override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    // A click is no act of its own: only the hold counts.
    void OnPointerClick(const engine::PointerEventData&) override {}
    void OnDisable() override;
    const char* TypeName() const override { return "HoldButton"; }

private:
    void ShowProgress();

    int64_t _downAtMicros = 0;
    bool _holding = false;
    float _progress = 0;
};
