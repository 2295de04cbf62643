/*
 * Finds the front graphic under a screen point by walking the canvases, and the graphics collected
 * from each, from last to first. The first hit ends the search, so the reverse order is what makes
 * the topmost element win.
 */
#include "engine/ui/UiRaycast.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Object* UiRaycast(Vec2 screenPoint) {
    auto canvases = Canvas::All();
    std::vector<WalkItem> items;
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        items.clear();
        CollectGraphics(*c, items);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            // Skipped graphics let the point through to whatever lies beneath them.
            if (!it->graphic || !it->graphic->raycastTarget || !it->state.blocksRaycasts) continue;
            RectTransform* rt = it->graphic->rectTransform();
            if (rt && rt->ContainsScreenPoint(screenPoint)) return it->graphic->object();
        }
    }
    return nullptr;
}

}  // namespace engine
