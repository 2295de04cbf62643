#pragma once
// Pen: a button of the drawing board that grows when it is chosen (a felt pen, or a width).

#include <string>

#include "engine/core/Component.h"

class Pen : public engine::Component {
public:
    // Scale of a chosen pen, and how long it takes to grow there (ease out-back).
    static constexpr float HIGHLIGHT_SCALE = 1.5f;
    static constexpr float HIGHLIGHT_DURATION = 0.3f;

    // The colour it passes to Drawing::SetColor, in HTML notation ("#E53935FF"); empty for a
    // width button.
    std::string color;

    // Grows to HIGHLIGHT_SCALE over HIGHLIGHT_DURATION.
    void Highlight();
    // Back to scale 1 at once, stopping a highlight on its way.
    void ResetScale();
    const char* TypeName() const override { return "Pen"; }
    std::string DebugText() const override { return color.empty() ? std::string() : "colour " + color; }
};
