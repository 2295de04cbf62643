#pragma once
// Selectable: the base of interface controls (buttons, toggles, drop-downs). It tints its target
// graphic by state and shrinks a little while pressed; it is interactable when its own flag and
// every canvas group above it allow.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Color.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    // The graphic tinted by state (the Graphic on the same object when not set).
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color::FromHex(0xC8C8C8);
    Color disabledColor = Color::FromHex(0xC8C8C8, 0.5f);
    // Scale while pressed.
    float pressedScale = 0.92f;

    // Own flag and the canvas groups above.
    bool IsInteractable() const;
    // True while a pointer that went down on it is held.
    bool isPressed() const { return _pressed; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    // Applies tint and press scale now (also done every frame).
    void ApplyState();

private:
    bool _pressed = false;
};

}  // namespace engine
