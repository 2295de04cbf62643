#pragma once
// SimpleToggle: a switch with two looks, one object for "on" and one for "off". A click only
// reports itself; whoever owns the setting decides and calls Set.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Object;
}

class SimpleToggle : public engine::Component {
public:
    // Raised on every click.
    engine::Signal<> onClicked;
    // Shown while on.
    engine::Ref<engine::Object> onContainer;
    // Shown while off.
    engine::Ref<engine::Object> offContainer;

    // Shows the "on" look when `active`, else the "off" look.
    void Set(bool active);
    // Bound to the control.
    void OnClick() { onClicked.Raise(); }
    const char* TypeName() const override { return "SimpleToggle"; }
};
