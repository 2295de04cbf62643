#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t g_sequence = 0;
}  // namespace

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

float Renderer::SortDepth() const { return transform().position().z; }

bool Renderer::IsInCanvas() const {
    for (const Object* o = object(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

Affine2 Renderer::DrawMatrix(const DrawContext& context) const {
    if (!context.canvasSpace) return transform().LocalToWorld();
    // Plain transforms below the nearest rectangle (or the canvas) compose onto its matrix.
    Affine2 below;
    for (const Object* o = object(); o; o = o->parent()) {
        if (auto* rt = o->GetComponent<RectTransform>()) return rt->LocalToCanvas() * below;
        if (o->GetComponent<Canvas>()) return below;
        below = o->transform.LocalMatrix() * below;
    }
    return below;
}

void Renderer::OnEnable() {
    _sequence = ++g_sequence;
    Registry().push_back(this);
}

void Renderer::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
