/*
 * Flattens a canvas's object tree into a back-to-front list and draws that list in canvas units
 * scaled to the screen. DrawAll takes the canvases registered by OnEnable and OnDisable in sorting
 * order and collects and draws them one at a time; Prepare runs the same two steps for one canvas
 * whose scene is not active yet. Draws answers from a cache kept on the renderer, which the
 * constructor and destructor invalidate by noting a hierarchy change.
 */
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
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// `all`: objects active in themselves whose scene is not active yet, transparent ones too
// (preparing a scene).
void Walk(Object* o, GroupState state, std::vector<WalkItem>& out, bool root, bool all = false) {
    if (all ? !o->activeSelf() : !o->activeInHierarchy()) return;
    // The root is exempt because it carries the canvas being walked.
    if (!root && o->GetComponent<Canvas>()) return;  // a nested canvas draws on its own
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
        // The reset comes before this group's own values apply: under a parent at 0.5, a group at
        // 0.5 gives 0.25, or 0.5 when it ignores its parents.
        if (g->ignoreParentGroups) state = {};
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (all ? !c->enabled() : !c->isActiveAndEnabled()) continue;
        if (auto* gr = dynamic_cast<Graphic*>(c)) out.push_back({gr, nullptr, state, nullptr});
        else if (auto* r = dynamic_cast<Renderer*>(c)) out.push_back({nullptr, r, state, nullptr});
        else if (auto* sk = dynamic_cast<SkeletonGraphic*>(c)) out.push_back({nullptr, nullptr, state, sk});
    }
    // The state is passed by value, so a group affects its own subtree but not its siblings.
    for (size_t i = 0; i < o->ChildCount(); ++i) Walk(o->GetChild(i), state, out, false, all);
}

// Draws the walked items of one canvas.
void DrawItems(const std::vector<WalkItem>& items, DrawContext& ctx) {
    for (const WalkItem& it : items) {
        // Preparing draws at full opacity, so that pictures still faded out are requested too.
        if (it.state.alpha <= 0 && !ctx.preparing) continue;
        float alpha = ctx.preparing ? 1.0f : it.state.alpha;
        if (it.graphic) {
            it.graphic->DrawGraphic(ctx, alpha);
        } else if (it.skeleton) {
            DrawSkeletonGraphic(ctx, *it.skeleton, alpha);
        } else {
            ctx.groupAlpha = alpha;
            it.renderer->Draw(ctx);
            // Restored so this item's opacity does not leak into later draws with the same
            // context.
            ctx.groupAlpha = 1;
        }
    }
}

DrawContext CanvasContext(const Canvas* c, const DrawContext& screen) {
    DrawContext ctx = screen;
    float s = c->scaleFactor();
    ctx.pixelsPerUnit = s;
    // The camera sits at the middle of the canvas, which puts the origin bottom-left: a 1280 x 720
    // screen has s = 2/3 and the camera at (960, 540).
    ctx.cameraPosition = {screen.screenWidth / (2 * s), screen.screenHeight / (2 * s)};
    ctx.canvasSpace = true;
    ctx.canvasMatrix = &ObjectToCanvas;
    return ctx;
}
}  // namespace

void CollectGraphics(Canvas* canvas, std::vector<WalkItem>& out) { Walk(canvas->object(), {}, out, true); }

float Canvas::scaleFactor() const { return Runtime::Current().screenHeight() / REFERENCE_HEIGHT; }

Vec2 Canvas::size() const {
    Runtime& rt = Runtime::Current();
    return {REFERENCE_HEIGHT * rt.screenWidth() / static_cast<float>(std::max(1, rt.screenHeight())), REFERENCE_HEIGHT};
}

bool Canvas::Draws(const Renderer& renderer) {
    // Asked for every renderer every frame: the walk up the parents is remembered until the
    // hierarchy or the set of canvases changes.
    if (renderer._canvasCheckedAt == Object::HierarchyVersion()) return renderer._drawnByCanvas;
    bool drawn = false;
    for (const Object* o = renderer.object(); o && !drawn; o = o->parent())
        if (o->GetComponent<Canvas>()) drawn = true;
    renderer._canvasCheckedAt = Object::HierarchyVersion();
    renderer._drawnByCanvas = drawn;
    return drawn;
}

Canvas::Canvas() { Object::NoteHierarchyChanged(); }
Canvas::~Canvas() { Object::NoteHierarchyChanged(); }

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out = Registry();
    // A stable sort keeps canvases of equal order in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::DrawAll(DrawContext& screen) {
    std::vector<WalkItem> items;
    for (Canvas* c : All()) {
        DrawContext ctx = CanvasContext(c, screen);
        items.clear();
        CollectGraphics(c, items);
        DrawItems(items, ctx);
        // The context is a copy of the screen's, so its running count is handed back for the next
        // canvas to continue from.
        screen.drawCalls = ctx.drawCalls;
    }
}

void Canvas::Prepare(Canvas* canvas, DrawContext& screen) {
    DrawContext ctx = CanvasContext(canvas, screen);
    std::vector<WalkItem> items;
    Walk(canvas->object(), {}, items, true, true);
    DrawItems(items, ctx);
}

}  // namespace engine
