#pragma once
// Button: raises onClick when a pointer that went down on it is released over it while it is
// interactable.

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;

    // Clicks it as a pointer would (ignored when not interactable).
    void Press();
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
