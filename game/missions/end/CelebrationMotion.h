#pragma once
// CelebrationMotion: how a piece of the end screen comes alive each time it is shown. It pops up
// from nothing after `delay` seconds (an overshooting scale to its resting size over
// `popDuration`), then breathes by `pulseAmount` of its size every `pulsePeriod` seconds, and
// turns by `spinSpeed` degrees a second all along. Sizes are factors of the resting scale, which
// is the object's scale when the component is first enabled.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CelebrationMotion : public engine::Component {
public:
    // Seconds after being shown before the piece pops up.
    float delay = 0;
    // Seconds of the pop (0: it is there at once).
    float popDuration = 0.5f;
    // Share of the size the piece swells and shrinks by once popped (0: it keeps still).
    float pulseAmount = 0;
    // Seconds of one breath.
    float pulsePeriod = 1.2f;
    // Degrees a second about the screen axis (positive: anticlockwise).
    float spinSpeed = 0;

    // The scale factor at `seconds` after being shown (0 before the pop, 1 at rest).
    float ScaleAt(float seconds) const;

    void OnEnable() override;
    void Update(float dt) override;
    const char* TypeName() const override { return "CelebrationMotion"; }

private:
    void Apply();
    engine::Vec3 _restScale{1, 1, 1};
    bool _rested = false;
    float _elapsed = 0;
};
