#pragma once
// The dimming background of the promotion popup: a plain colour over its whole rectangle, which
// also keeps taps from what lies below. Where the opaque page covers the screen (`hole`, while
// it is active and fully opaque) it draws nothing, so the screen is blended only around it.

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Object;
}

namespace Quillmoss::CrossPromotionPopup {

class DimmingBackground : public engine::Graphic {
public:
    engine::Ref<engine::Object> hole;

    void DrawGraphic(engine::DrawContext& canvasContext, float groupAlpha) override;
    const char* TypeName() const override { return "DimmingBackground"; }
};

}  // namespace Quillmoss::CrossPromotionPopup
