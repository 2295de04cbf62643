/*
 * Funnels pointer clicks and scripted presses through one check before raising onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
