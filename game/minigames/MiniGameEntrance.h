#pragma once
// MiniGameEntrance: how an entrance in the house invites a touch and answers it. A gleam on it
// twinkles every few seconds; a touch squashes the entrance like a cushion and makes the gleam
// flash at once.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/core/Component.h"

class MiniGameEntrance : public engine::Component {
public:
    // The sparkle on the entrance (scene data); at scale 0 between twinkles.
    engine::Ref<engine::Object> gleam;
    // Seconds from one twinkle to the next, and of one twinkle.
    float gleamPeriod = 2.5f;
    float twinkleDuration = 0.6f;
    // The squash of a touch: scale punch and its seconds.
    float squash = 0.12f;
    float squashDuration = 0.4f;

    // The touch reaction.
    void Play();
    // Touches answered so far (tree dumps).
    int touches() const { return _touches; }

    void OnEnable() override;
    const char* TypeName() const override { return "MiniGameEntrance"; }
    std::string DebugText() const override;

private:
    engine::Routine Twinkle();
    void TwinkleOnce();
    engine::Tween _squash, _twinkle;
    int _touches = 0;
};
