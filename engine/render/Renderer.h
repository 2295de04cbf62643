#pragma once
// Renderer: the base of everything drawn in the world by a camera (sprites, meshes, lines,
// trails, particles). Graphics draws the enabled renderers of each camera's scene, sorted by
// sorting layer, order in layer and world depth (see SortingLayer.h).

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Graphics;
class TextureCache;

// What a renderer needs to draw into the current camera's view.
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

    // Enabled renderers active in the hierarchy, in the order they were enabled.
    static const std::vector<Renderer*>& All();
    // Sequence number of the last enabling (ties in sorting go by it).
    uint64_t enableSequence() const { return _sequence; }

    // Register and unregister for drawing; subclasses that override them call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t _sequence = 0;
};

}  // namespace engine
