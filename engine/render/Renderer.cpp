/*
 * Keeps the list of enabled renderers, which OnEnable and OnDisable maintain, and works out the
 * sorting and placement values used to draw them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t g_sequence = 0;
}  // namespace

// The live list, not a copy: enabling or disabling a renderer while iterating invalidates the
// iterators.
const std::vector<Renderer*>& Renderer::All() { return Registry(); }

int Renderer::sortingLayerIndex() const {
    // Compared by name because sortingLayerName is a public field that can change without notice.
    if (_layerIndex < 0 || _layerName != sortingLayerName) {
        _layerName = sortingLayerName;
        _layerIndex = SortingLayer::IndexOf(sortingLayerName);
    }
    return _layerIndex;
}

float Renderer::SortDepth() const { return transform().position().z; }

Affine2 Renderer::DrawMatrix(const DrawContext& context) const {
    return context.canvasSpace && context.canvasMatrix ? context.canvasMatrix(object()) : transform().LocalToWorld();
}

void Renderer::OnEnable() {
    _sequence = ++g_sequence;
    Registry().push_back(this);
}

void Renderer::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
