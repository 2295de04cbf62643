#pragma once
// CanvasGroup: opacity and input switches for an element and everything below it. Opacities of
// nested groups multiply; a group that does not block raycasts lets pointers through to what is
// behind it (elements or the world); a non-interactable group disables the controls below it.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // When true, the groups above this one are not taken into account.
    bool ignoreParentGroups = false;

    // Opacity, for tweens and scripts.
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
};

}  // namespace engine
