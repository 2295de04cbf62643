/*
 * Moves the banner between its resting place, captured in Awake(), and a point above it. Both
 * directions share one tween handle, cleared on completion, so a set handle means that a slide is
 * pending or running.
 */
#include "game/frontend/Banner.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void Banner::Awake() { _place = object()->transform.localPosition(); }

void Banner::Show(bool alreadyActive) {
    if (_slide) _slide.Kill(false);
    _slide = {};
    object()->SetActive(true);
    if (alreadyActive) {
        object()->transform.SetLocalPosition(_place);
        return;
    }
    // Wait and slide take 0.75 each, so the banner rests after 1.5 and IsSliding() is true for all
    // of that time.
    object()->transform.SetLocalPosition({_place.x, _place.y + SLIDE_DISTANCE, _place.z});
    _slide = engine::Tweens::LocalMoveY(object(), _place.y, UI_TRANSITION_DURATION)
                 .SetEase(engine::Ease::OutBack)
                 .SetDelay(UI_TRANSITION_DURATION)
                 .OnComplete([this] { _slide = {}; });
}

void Banner::Hide() {
    if (_slide) _slide.Kill(false);
    // Measured from the current height, so a banner stopped halfway still travels the full 300
    // units.
    _slide = engine::Tweens::LocalMoveY(object(), object()->transform.localPosition().y + SLIDE_DISTANCE, UI_TRANSITION_DURATION)
                 .SetEase(engine::Ease::OutBack)
                 .OnComplete([this] {
                     _slide = {};
                     object()->transform.SetLocalPosition(_place);
                     object()->SetActive(false);
                 });
}
