#pragma once
// Internal: the walk over a canvas in drawing order, with the canvas-group state of each graphic.

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class SkeletonGraphic;

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct WalkItem {
    Graphic* graphic;    // an interface element, or
    Renderer* renderer;  // a world renderer placed in the canvas, or
    GroupState state;
    SkeletonGraphic* skeleton = nullptr;  // an interface rig
};

// The active graphics, renderers and interface rigs of a canvas back to front (parents before
// children, siblings in order).
void CollectGraphics(Canvas* canvas, std::vector<WalkItem>& out);

}  // namespace engine
