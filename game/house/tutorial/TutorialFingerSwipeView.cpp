/*
 * A routine repeats the stroke while the component is enabled; OnDisable stops both the routine
 * and the tween it started.
 */
#include "game/house/tutorial/TutorialFingerSwipeView.h"

#include "engine/core/Object.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"

void TutorialFingerSwipeView::Awake() {
    if (engine::TrailRenderer* t = trail.Get()) {
        t->sortingLayerName = "Overlay";
        t->sortingOrder = 2000;
    }
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, START_Y, p.z});
}

void TutorialFingerSwipeView::OnEnable() { _swipe = StartRoutine(Swipe()); }

void TutorialFingerSwipeView::OnDisable() {
    StopRoutine(_swipe);
    _swipe = {};
    engine::Tweens::Kill(object());
}

engine::Routine TutorialFingerSwipeView::Swipe() {
    for (;;) {
        engine::Vec3 p = transform().localPosition();
        transform().SetLocalPosition({p.x, START_Y, p.z});
        // Cleared after the jump back, so that the trail draws no line from -2 up to 2.
        if (engine::TrailRenderer* t = trail.Get()) t->Clear();
        engine::Tweens::LocalMoveY(object(), END_Y, MOVE_DURATION).SetEase(engine::Ease::InOutQuad);
        // The tween runs alongside the routine, so this wait covers stroke and pause, 2 seconds a
        // round.
        co_await engine::WaitSeconds(MOVE_DURATION + PAUSE_DURATION);
    }
}
