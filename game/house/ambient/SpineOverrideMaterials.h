#pragma once
// SpineOverrideMaterials: draws a rig with other pictures in place of its own, per atlas of the
// skeleton (the same rig in another colour set). Before the skeleton is drawn, every picture of
// the renderer equal to an entry of an atlas's OriginalMaterials is replaced by the entry at the
// same index of its OverrideMaterials. Entries without a partner are reported and left alone.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class SpineOverrideMaterials : public engine::Component {
public:
    struct AtlasMaterialOverride {
        std::vector<std::string> OriginalMaterials;
        std::vector<std::string> OverrideMaterials;
    };
    std::vector<AtlasMaterialOverride> atlases;

    // Hands the replacements to the renderer (done before the first frame is drawn).
    void Apply();

    void Start() override { Apply(); }
    void LateUpdate(float) override;
    void OnDisable() override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "SpineOverrideMaterials"; }

private:
    size_t _applied = 0;
    bool _dirty = true;
};
