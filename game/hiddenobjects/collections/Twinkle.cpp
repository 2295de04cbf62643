/*
 * Starts two endless tweens on each child when enabled, a pop and a turn, and kills them when
 * disabled.
 */
#include "game/hiddenobjects/collections/Twinkle.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void Twinkle::OnEnable() {
    for (size_t i = 0; i < object()->ChildCount(); ++i) {
        engine::Object* star = object()->GetChild(i);
        star->transform.SetLocalScale({0, 0, 1});
        // With the default stagger, child 2 starts its first pop 0.46 seconds after child 0.
        engine::Tweens::Scale(star, 1.0f, period).SetEase(engine::Ease::OutBack).SetDelay(i * stagger).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tweens::RotateZ(star, 180.0f, period * 2).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
    }
}

void Twinkle::OnDisable() {
    for (size_t i = 0; i < object()->ChildCount(); ++i) engine::Tweens::Kill(object()->GetChild(i));
}
