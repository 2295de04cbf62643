#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSkeleton.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Walk(Object* o, GroupState state, std::vector<WalkItem>& out, bool root) {
    if (!o->activeInHierarchy()) return;
    if (!root && o->GetComponent<Canvas>()) return;  // a nested canvas draws on its own
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups) state = {};
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* gr = dynamic_cast<Graphic*>(c)) out.push_back({gr, nullptr, state, nullptr});
        else if (auto* r = dynamic_cast<Renderer*>(c)) out.push_back({nullptr, r, state, nullptr});
        else if (auto* sk = dynamic_cast<SkeletonGraphic*>(c)) out.push_back({nullptr, nullptr, state, sk});
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) Walk(o->GetChild(i), state, out, false);
}
}  // namespace

void CollectGraphics(Canvas* canvas, std::vector<WalkItem>& out) { Walk(canvas->object(), {}, out, true); }

float Canvas::scaleFactor() const { return Runtime::Current().screenHeight() / REFERENCE_HEIGHT; }

Vec2 Canvas::size() const {
    Runtime& rt = Runtime::Current();
    return {REFERENCE_HEIGHT * rt.screenWidth() / static_cast<float>(std::max(1, rt.screenHeight())), REFERENCE_HEIGHT};
}

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out = Registry();
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::DrawAll(DrawContext& screen) {
    std::vector<WalkItem> items;
    for (Canvas* c : All()) {
        DrawContext ctx = screen;
        float s = c->scaleFactor();
        ctx.pixelsPerUnit = s;
        ctx.cameraPosition = {screen.screenWidth / (2 * s), screen.screenHeight / (2 * s)};
        ctx.canvasSpace = true;
        items.clear();
        CollectGraphics(c, items);
        for (const WalkItem& it : items) {
            if (it.state.alpha <= 0) continue;
            if (it.graphic) {
                it.graphic->DrawGraphic(ctx, it.state.alpha);
            } else if (it.skeleton) {
                DrawSkeletonGraphic(ctx, *it.skeleton, it.state.alpha);
            } else {
                ctx.groupAlpha = it.state.alpha;
                it.renderer->Draw(ctx);
                ctx.groupAlpha = 1;
            }
        }
        screen.drawCalls = ctx.drawCalls;
    }
}

}  // namespace engine
