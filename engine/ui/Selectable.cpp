/*
 * Shows a control's state through the tint of its graphic and the scale of its rectangle. Pointer
 * events change only the pressed flag; ApplyState reads that flag together with IsInteractable and
 * writes both looks, at once on an event and again each frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Object* o = object(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>()) {
            if (!g->interactable) return false;
            // The group's own flag has been tested by now, so a group that ignores its parents can
            // still block the control itself.
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// A control disabled while held drops the press here, so it does not come back looking pressed.
void Selectable::OnDisable() {
    _pressed = false;
    ApplyState();
}

// Groups higher up can change without telling this control, so the state is read anew each frame.
void Selectable::LateUpdate(float) { ApplyState(); }

void Selectable::ApplyState() {
    bool on = IsInteractable();
    bool pressed = isPressed();
    if (Graphic* g = targetGraphic.Get()) g->stateTint = !on ? disabledColor : (pressed ? pressedColor : normalColor);
    // A control blocked while held still has isPressed() true, yet shows disabledColor at scale 1.
    if (auto* rt = GetComponent<RectTransform>()) rt->feedbackScale = on && pressed ? pressedScale : 1.0f;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyState();
}

}  // namespace engine
