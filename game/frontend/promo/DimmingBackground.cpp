/*
 * Fills a UI rectangle with one tinted colour and leaves out the part that an opaque hole covers.
 * On each draw OpaqueHole decides whether the hole counts; if it does, the fill is cut into up to
 * four bands around it, otherwise it is a single quad.
 */
#include "game/frontend/promo/DimmingBackground.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoss::CrossPromotionPopup {

namespace {

// The hole's rectangle in canvas units while it hides what lies below it wholly.
bool OpaqueHole(const engine::Object* hole, engine::Rect& rect) {
    if (!hole || !hole->activeInHierarchy()) return false;
    auto* group = hole->GetComponent<engine::CanvasGroup>();
    auto* rt = hole->GetComponent<engine::RectTransform>();
    // A hole without a CanvasGroup counts as opaque.
    if (!rt || (group && group->alpha < 1)) return false;
    rect = rt->CanvasRect();
    return rect.width > 0 && rect.height > 0;
}

}  // namespace

void DimmingBackground::DrawGraphic(engine::DrawContext& ctx, float groupAlpha) {
    engine::RectTransform* rt = rectTransform();
    engine::Color c = color * stateTint;
    c.a *= groupAlpha;
    if (!rt || c.a <= 0.001f || ctx.preparing) return;
    engine::Rect all = rt->CanvasRect();
    engine::Rect cut;
    // One batch serves every instance, so it has to be emptied before each use.
    static engine::GeometryBatch batch;
    batch.Clear();
    auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        SDL_FPoint a = ctx.ToScreen({x0, y0}), b = ctx.ToScreen({x1, y0}), d = ctx.ToScreen({x1, y1}), e = ctx.ToScreen({x0, y1});
        batch.AddQuad(a, b, d, e, c, c, c, c);
    };
    const float left = all.x, right = all.x + all.width, bottom = all.y, top = all.y + all.height;
    if (!OpaqueHole(hole.Get(), cut)) {
        band(left, bottom, right, top);
    } else {
        // Below, above, then left and right of the hole.
        const float x0 = std::clamp(cut.x, left, right), x1 = std::clamp(cut.x + cut.width, left, right);
        // Clamping handles a hole that reaches past the rectangle: with left 0, right 100 and a
        // hole from -20 to 60, x0 is 0 and x1 is 60, so the left band has no width and is skipped.
        const float y0 = std::clamp(cut.y, bottom, top), y1 = std::clamp(cut.y + cut.height, bottom, top);
        band(left, bottom, right, y0);
        band(left, y1, right, top);
        band(left, y0, x0, y1);
        band(x1, y0, right, y1);
    }
    if (!batch.empty()) batch.Draw(ctx);
}

}  // namespace Quillmoss::CrossPromotionPopup
