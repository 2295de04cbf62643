#pragma once
// ButtonsDecoration: a panel of lamps that blinks now and then: while active, one random lamp
// of `items` is lit at a time (see BlinkingDecoration for the timing).

#include <vector>

#include "engine/core/Ref.h"
#include "game/house/decorations/BlinkingDecoration.h"

namespace engine {
class Object;
}

class ButtonsDecoration : public BlinkingDecoration {
public:
    // The lamps; exactly one is active after each change.
    std::vector<engine::Ref<engine::Object>> items;

    // The index of the lamp lit last (-1 before the first change).
    int lit() const { return _lit; }

    const char* TypeName() const override { return "ButtonsDecoration"; }

protected:
    void ShowRandomPattern() override;

private:
    int _lit = -1;
};
