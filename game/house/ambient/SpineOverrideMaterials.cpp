/*
 * Fills the skeleton renderer's list of picture replacements from index-matched pairs and takes
 * them out again when disabled. Apply() does the work, first from Start() and later from
 * LateUpdate() whenever OnDisable() has left _dirty set.
 */
#include "game/house/ambient/SpineOverrideMaterials.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SkeletonRenderer.h"

void SpineOverrideMaterials::Apply() {
    auto* renderer = GetComponent<engine::SkeletonRenderer>();
    if (!renderer) {
        engine::Log::Warning("[SpineOverrideMaterials::Apply] No skeleton renderer on object {0}", object()->name);
        return;
    }
    // Starting from an empty list keeps repeated calls from piling up duplicate pairs.
    renderer->pictureOverrides.clear();
    for (const AtlasMaterialOverride& atlas : atlases) {
        if (atlas.OriginalMaterials.size() != atlas.OverrideMaterials.size())
            engine::Log::Warning("[SpineOverrideMaterials::Apply] {0}: {1} originals but {2} overrides", object()->name,
                                 atlas.OriginalMaterials.size(), atlas.OverrideMaterials.size());
        // The shorter list decides: 3 originals with 2 overrides give 2 pairs, and the third
        // original keeps its picture.
        const size_t n = std::min(atlas.OriginalMaterials.size(), atlas.OverrideMaterials.size());
        for (size_t i = 0; i < n; ++i) renderer->pictureOverrides.emplace_back(atlas.OriginalMaterials[i], atlas.OverrideMaterials[i]);
    }
    _applied = renderer->pictureOverrides.size();
    _dirty = false;
}

void SpineOverrideMaterials::LateUpdate(float) {
    // The renderer lost its replacements (disabled and enabled again): hand them over anew.
    if (_dirty) Apply();
}

void SpineOverrideMaterials::OnDisable() {
    if (auto* renderer = GetComponent<engine::SkeletonRenderer>()) renderer->pictureOverrides.clear();
    // The list is now empty, so the next LateUpdate() has to fill it again.
    _dirty = true;
}

// Shows the count of the last Apply(); disabling doesn't reset it.
std::string SpineOverrideMaterials::DebugText() const { return "overrides=" + std::to_string(_applied); }
