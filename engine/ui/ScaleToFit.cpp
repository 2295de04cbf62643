/*
 * Turns the ratio of available to laid-out size into one uniform x/y scale, worked out again on
 * enable and in each LateUpdate, so changes in the parent's size are followed.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float ScaleToFit::FittingScale() const {
    const auto* rt = object()->GetComponent<RectTransform>();
    if (!rt) return 1;
    Vec2 room;
    if (const RectTransform* parent = rt->parentRect()) room = parent->rect().size();
    else if (const Canvas* canvas = rt->canvas()) room = canvas->size();
    else return 1;
    const Vec2 own = rt->rect().size();
    float scale = 1;
    // Room 800 wide, margin 50 and own width 1000 give 700 / 1000 = 0.7; the tighter axis decides.
    if (own.x > 0) scale = std::min(scale, (room.x - 2 * margin.x) / own.x);
    if (own.y > 0) scale = std::min(scale, (room.y - 2 * margin.y) / own.y);
    // Margins wider than the room give a negative ratio, which would mirror the element.
    return std::max(scale, 0.0f);
}

void ScaleToFit::Apply() {
    const float scale = FittingScale();
    Vec3 s = object()->transform.localScale();
    if (s.x != scale || s.y != scale) object()->transform.SetLocalScale({scale, scale, s.z});
}

}  // namespace engine
