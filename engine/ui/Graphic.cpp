/*
 * Looks up the element's rectangle on its own object at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return object()->GetComponent<RectTransform>(); }

}  // namespace engine
