#pragma once
// ScreensDecoration: a monitor whose picture changes now and then: while active, each change
// shows a random picture of `sprites` (see BlinkingDecoration for the timing).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/house/decorations/BlinkingDecoration.h"

namespace engine {
class SpriteRenderer;
}

class ScreensDecoration : public BlinkingDecoration {
public:
    // Where the pictures are shown.
    engine::Ref<engine::SpriteRenderer> image;
    std::vector<engine::Sprite> sprites;

    // The index of the picture shown last (-1 before the first change).
    int shown() const { return _shown; }

    const char* TypeName() const override { return "ScreensDecoration"; }

protected:
    void ShowRandomPattern() override;

private:
    int _shown = -1;
};
