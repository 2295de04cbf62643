/*
 * Keeps an on/off value and shows or hides a graphic to match it; clicks go through SetIsOn, which
 * ignores an unchanged value and raises the signal last, so listeners see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    onValueChanged.Raise(on);
}

// Refreshes the graphic even when the value is unchanged.
void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Object* g = graphic.Get()) g->SetActive(_isOn);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
