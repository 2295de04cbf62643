#pragma once
// Toggle: an on/off switch; a click flips it. `graphic` (a check mark, an "on" look) is shown
// while it is on.

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Object;

class Toggle : public Selectable {
public:
    // Shown while on, hidden while off.
    Ref<Object> graphic;
    // Raised with the new value whenever it changes through a click or SetIsOn.
    Signal<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ShowGraphic();
    bool _isOn = false;
};

}  // namespace engine
