#pragma once
// Image: an interface picture (or a plain coloured rectangle when it has no sprite) filling its
// rectangle. Filled images show only part of the picture: horizontally or vertically from one
// side, or radially like a clock hand from the top.

#include "engine/render/RasterSizer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0..1 of the picture shown when Filled.
    float fillAmount = 1;
    // Horizontal: from the left (false) or the right (true); vertical: bottom or top; radial:
    // clockwise (false) or counter-clockwise (true), starting at the top.
    bool fillReversed = false;
    // Keeps the picture's aspect inside the rectangle (centred).
    bool preserveAspect = false;

    // Sizes the rectangle to the picture's own size (picture pixels x 100 / pixels per unit).
    void SetNativeSize();
    void DrawGraphic(DrawContext& canvasContext, float groupAlpha) override;

private:
    RasterSizer _raster;
};

}  // namespace engine
