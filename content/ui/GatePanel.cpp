/*
 * Builds a dimmed backdrop with a fixed-size panel on it and returns pointers to the parts a gate
 * changes later. The elements are made in one pass from canvas coordinates, and the answer box
 * starts with no text. Taps leave through the two callbacks: a key passes its digit as text, the
 * close button passes nothing.
 */
#include "content/ui/GatePanel.h"

#include "content/ui/UiParts.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace content {

using engine::Vec2;

GatePanelParts BuildGatePanel(engine::Object* parent, std::function<void(const std::string&)> onDigit, std::function<void()> onClose) {
    GatePanelParts parts;
    engine::Object* container = UiStretch(parent, "GateContainer");
    parts.container = container;
    // Catches every tap beside the panel, so nothing behind it reacts.
    container->AddComponent<engine::Image>()->color = palette::OUTLINE.WithAlpha(0.6f);

    engine::Object* panel = UiRect(container, "GatePanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1140, 760});
    UiPicture(panel, "ui/panel", false);

    engine::Object* headline = UiRect(panel, "GateHeadline", {0.5f, 1}, {0.5f, 1}, {0, -28}, {900, 90});
    parts.headline = UiLocalizedText(headline, "Label", "gate_headline", 60, engine::Color::White());
    parts.headline->bold = true;
    parts.headline->outlineWidth = 4;
    parts.headline->outlineColor = palette::MINT_DARK;

    engine::Object* instruction = UiRect(panel, "GateInstruction", {0.5f, 1}, {0.5f, 1}, {0, -132}, {960, 60});
    UiLocalizedText(instruction, "Label", "gate_instruction", 40, palette::OUTLINE);

    engine::Object* question = UiRect(panel, "GateQuestion", {0.5f, 1}, {0.5f, 1}, {0, -200}, {760, 170});
    engine::Object* taskObject = UiRect(question, "GateTask", {0, 0.5f}, {0, 0.5f}, {40, 0}, {470, 160});
    auto* task = taskObject->AddComponent<engine::Label>();
    task->fontSize = 120;
    task->bold = true;
    task->color = palette::OUTLINE;
    // Right alignment ends the task beside the answer box: its rectangle stops at x = 40 + 470 =
    // 510, and the box starts at 760 - 60 - 160 = 540.
    task->alignment = engine::HorizontalAlign::Right;
    task->wrap = false;
    parts.task = task;
    engine::Object* box = UiRect(question, "GateResultBox", {1, 0.5f}, {1, 0.5f}, {-60, 0}, {160, 160});
    UiPicture(box, "ui/key_button");
    // The image exists only once UiPicture has added it, so the tint has to follow.
    box->GetComponent<engine::Image>()->color = palette::SUN;
    parts.result = UiText(box, "GateResult", "", 110, palette::OUTLINE);
    parts.result->bold = true;

    // Two rows of five digits.
    for (int digit = 0; digit < 10; ++digit) {
        int column = digit % 5, row = digit / 5;
        std::string text = std::to_string(digit);
        // Offsets start at the middle of the panel's bottom edge, y upward: digit 0 lands at
        // (-340, 205), digit 7 (column 2, row 1) at (0, 40).
        engine::Object* key = UiRect(panel, "GateDigit" + text, {0.5f, 0}, {0.5f, 0}, {(column - 2) * 170.0f, 205.0f - row * 165.0f}, {150, 150});
        UiPicture(key, "ui/key_button");
        auto* label = UiText(key, "Label", text, 84, palette::OUTLINE);
        label->bold = true;
        // Each key takes its own copy of the callback; moving it here would leave the later keys
        // with none.
        UiButton(key, [onDigit, text] { onDigit(text); });
    }

    // The centre lies 40 units inside the corner, so the 130-unit button overhangs both edges by
    // 25.
    engine::Object* close = UiRect(panel, "GateCloseButton", {1, 1}, {0.5f, 0.5f}, {-40, -40}, {130, 130});
    UiPicture(close, "ui/button_close");
    UiButton(close, std::move(onClose));
    return parts;
}

}  // namespace content
