#pragma once
// Canvas: the root of a screen-space interface, drawn over every camera. Its units are the
// pixels of the 1920 x 1080 reference screen, scaled to match the screen's height: the canvas
// is always 1080 units high and (screen aspect x 1080) units wide, so elements anchored to a
// corner stay in that corner on any aspect. Canvas points have the origin bottom-left, y up.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct DrawContext;
class Renderer;

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;

    // Canvases draw in ascending order (later ones on top and first to take pointers).
    int sortingOrder = 0;

    // Screen pixels per canvas unit (screen height / 1080).
    float scaleFactor() const;
    // The canvas size in canvas units (height 1080).
    Vec2 size() const;
    // Screen pixels (origin bottom-left) to canvas units, and back.
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

    // Enabled canvases by ascending sorting order (then enabling order).
    static std::vector<Canvas*> All();
    // Draws every canvas (Graphics calls this after the cameras).
    static void DrawAll(DrawContext& screen);
    // Asks for the pictures of the graphics below `canvas` that will show when its scene
    // activates, transparent ones too (a scene being prepared; `screen.preparing` is set).
    static void Prepare(Canvas* canvas, DrawContext& screen);
    // True when a canvas is on `renderer`'s object or above it (the canvas draws it, not the
    // cameras).
    static bool Draws(const Renderer& renderer);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
