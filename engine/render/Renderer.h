#pragma once
// Renderer: the base of everything drawn in the world by a camera (sprites, meshes, lines,
// trails, particles). Graphics draws the enabled renderers of each camera's scene, sorted by
// sorting layer, order in layer and world depth (see SortingLayer.h).
//
// A renderer below a Canvas is drawn by that canvas instead, in hierarchy order among the
// interface elements (sparkles in a popup): it is placed by the nearest RectTransform above it,
// its units are canvas units (scale it up, 100 makes a 1-unit sprite 100 reference pixels), and
// the canvas groups' opacity applies. Particles there should simulate in local space.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;
class Graphics;
class TextureCache;

// What a renderer needs to draw into the current camera's view.
class DrawList;

struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    const Camera* camera = nullptr;
    Vec2 cameraPosition;
    // Screen pixels per world unit (100 at 1080 pixels high with size 5.4).
    float pixelsPerUnit = 100;
    int screenWidth = 0, screenHeight = 0;
    // Draw calls issued so far this frame.
    int drawCalls = 0;
    // True while a canvas draws: "world" units are canvas units (reference pixels), and
    // canvasMatrix (set by the canvas) places an object in them.
    bool canvasSpace = false;
    Affine2 (*canvasMatrix)(const Object* object) = nullptr;
    // Opacity of the canvas groups above a renderer drawn by a canvas (1 for cameras).
    float groupAlpha = 1;
    // When set, draws are recorded here instead of sent to the renderer.
    DrawList* list = nullptr;
    // A scene being prepared (not shown yet): drawing only asks for the pictures it would draw,
    // transparent ones included.
    bool preparing = false;

    // A world point in SDL's pixel space (origin top-left, y down).
    SDL_FPoint ToScreen(Vec2 world) const {
        return {(world.x - cameraPosition.x) * pixelsPerUnit + screenWidth * 0.5f,
                screenHeight * 0.5f - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
};

class Renderer : public Component {
public:
    // Sorting layer by name (SortingLayer::Names()).
    std::string sortingLayerName = "Default";
    // Order within the layer; higher draws later (in front).
    int sortingOrder = 0;

    // Draws into the camera's view.
    virtual void Draw(DrawContext& context) = 0;
    // World z used for sorting inside a layer and order (the object's z unless the renderer
    // knows better, like a line of world points).
    virtual float SortDepth() const;

    // The matrix from this renderer's space to the drawing space: world units for cameras,
    // canvas units inside a canvas.
    Affine2 DrawMatrix(const DrawContext& context) const;

    // Enabled renderers active in the hierarchy, in the order they were enabled.
    static const std::vector<Renderer*>& All();
    // Sequence number of the last enabling (ties in sorting go by it).
    uint64_t enableSequence() const { return _sequence; }
    // SortingLayer::IndexOf(sortingLayerName), remembered while the name stays.
    int sortingLayerIndex() const;

    // Register and unregister for drawing; subclasses that override them call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;
    uint64_t _sequence = 0;
    mutable std::string _layerName;
    mutable int _layerIndex = -1;
    // Canvas::Draws' answer and the Object::HierarchyVersion it was found at (0: not yet).
    mutable uint64_t _canvasCheckedAt = 0;
    mutable bool _drawnByCanvas = false;
};

}  // namespace engine
