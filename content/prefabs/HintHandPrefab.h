#pragma once
// The hand of a hint: a HintHand on `hint` that moves `hand` and pulses `ring` (may be null) by
// the gesture `gesture` of data/scenes/HintGestures.json. An unknown gesture is reported and the
// hand stays still.

#include <string>

namespace engine {
class Object;
}
class HintHand;

namespace content {

HintHand* AddHintHand(engine::Object* hint, engine::Object* hand, engine::Object* ring, const std::string& gesture);

}  // namespace content
