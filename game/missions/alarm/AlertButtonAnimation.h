#pragma once
// AlertButtonAnimation: the alarm button's call for attention. From the first frame its
// element is on, it shakes for 3 s and rests for 2 s, again and again, while its glow image
// blinks from 0 to 0.6 opacity and back every 0.3 s.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class AlertButtonAnimation : public engine::Component {
public:
    static constexpr float SHAKE_DURATION = 3.0f;
    // Canvas units of the shake's offsets.
    static constexpr float SHAKE_STRENGTH = 15.0f;
    static constexpr int SHAKE_VIBRATO = 12;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;
    static constexpr float SHAKE_PAUSE = 2.0f;
    static constexpr float BLINK_ALPHA = 0.6f;
    static constexpr float BLINK_DURATION = 0.3f;
    static constexpr float BLINK_DELAY = 0.25f;

    // The glow that blinks over the button.
    engine::Ref<engine::Image> alertImage;

    void Start() override;
    const char* TypeName() const override { return "AlertButtonAnimation"; }
    // "alpha=0.42".
    std::string DebugText() const override;

private:
    engine::Sequence _shake;
    engine::Tween _blink;
};
