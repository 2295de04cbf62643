#pragma once
// HintHand: the hand of a hint, showing the child what to do, with the ring under its fingertip.
// While its object is active the hand plays its gesture: it starts at `from` and moves step by
// step (a wait, or a move of all axes or of one), for ever; the ring pulses between two scales.
// The gestures are data (data/scenes/HintGestures.json): the tutorial's tap, the fire hose's
// press and hold, the helicopter's press and sway.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

class HintHand : public engine::Component {
public:
    struct Step {
        enum class Kind { Wait, Move, MoveX, MoveY };
        Kind kind = Kind::Wait;
        // Where the hand goes (Move), or the one coordinate that changes (MoveX, MoveY: `to.x`, `to.y`).
        engine::Vec3 to;
        float seconds = 0;
        engine::Ease ease = engine::Ease::Linear;
    };
    struct Gesture {
        // The hand's local position as the gesture starts.
        engine::Vec3 from;
        std::vector<Step> steps;
        // Restart: the steps again from `from`; Yoyo (one step): forth and back.
        engine::LoopType loop = engine::LoopType::Restart;
        // The ring pulses from `ringFrom` to `ringTo` times its scale and back, when `ringSeconds` > 0.
        float ringFrom = 1, ringTo = 1, ringSeconds = 0;
        engine::Ease ringEase = engine::Ease::Linear;
    };

    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> ring;
    // The gesture's name (its entry in the gestures' file) and the gesture.
    std::string gestureName;
    Gesture gesture;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "HintHand"; }
    std::string DebugText() const override;
};
