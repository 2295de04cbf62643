/*
 * Sets the button's scale by tween or directly, killing running tweens first so that none
 * overwrites the new scale.
 */
#include "game/minigames/drawing/Pen.h"

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void Pen::Highlight() {
    engine::Tweens::Kill(object());
    engine::Tweens::Scale(object(), HIGHLIGHT_SCALE, HIGHLIGHT_DURATION).SetEase(engine::Ease::OutBack);
}

void Pen::ResetScale() {
    engine::Tweens::Kill(object());
    transform().SetLocalScale({1, 1, 1});
}
