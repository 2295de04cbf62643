#pragma once
// Mole: one pop-up figure of whack-a-mole, a germ monster to hit or a toothbrush to spare. Its
// box collider is the touch switch: the figure is touchable exactly while the collider is on.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Component.h"
#include "game/core/EnumExtensions.h"

#define MOLE_STATE_VALUES(X) X(Hidden, 0) X(Waiting, 1) X(Rising, 2) X(Up, 3) X(Sinking, 4) X(Hit, 5)

class Mole : public engine::Component {
public:
    // Where the figure is in its show: resting hidden, chosen and waiting to rise, rising,
    // standing up, sinking back, or punched by a hit.
    enum class State : int32_t { MOLE_STATE_VALUES(RH_ENUM_VALUE) };

    // Raised when the figure is touched.
    engine::Signal<Mole&> OnWhack;
    // Scene data: its column (0 to 5), a toothbrush (true) or a monster, and its local positions
    // hidden in the hole and shown above it.
    int column = 0;
    bool good = false;
    engine::Vec3 hidePosition;
    engine::Vec3 showPosition;
    // Set by the game as the show goes on (tree dumps, tests).
    State state = State::Hidden;

    // Bound to the figure's touch trigger: raises OnWhack(this).
    void OnTouchTrigger() { OnWhack.Raise(*this); }
    // Switches the figure's box collider on or off.
    void SetEnabled(bool enabled);
    // True while the box collider is on.
    bool touchable() const;

    const char* TypeName() const override { return "Mole"; }
    std::string DebugText() const override;
};

RH_ENUM_FUNCTIONS(Mole::State)
