#pragma once
// TouchTrigger: reports a press and a release of a pointer on its object's 2D collider (room
// nodes, decorations, the alarm, the whack-a-mole figures). Without a collider of its own it
// warns when it starts and reports nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Collider2D;
}

class TouchTrigger : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Raised on press, after onTouched (wired in the scene).
    engine::Signal<> onTouchEvent;
    // Raised on press, before onTouchEvent.
    engine::Signal<> onTouched;
    // Raised on release (wired in the scene).
    engine::Signal<> onTouchReleasedEvent;

    // The object's own 2D collider, found when it starts (null before, or when missing).
    engine::Collider2D* collider() const { return _collider.Get(); }

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    const char* TypeName() const override { return "TouchTrigger"; }

private:
    engine::Ref<engine::Collider2D> _collider;
};
