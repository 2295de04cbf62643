#pragma once
// Internal: the walk over a canvas in drawing order, with the canvas-group state of each graphic.

#include <vector>

namespace engine {

class Canvas;
class Graphic;

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct WalkItem {
    Graphic* graphic;
    GroupState state;
};

// The active graphics of a canvas back to front (parents before children, siblings in order).
void CollectGraphics(Canvas* canvas, std::vector<WalkItem>& out);

}  // namespace engine
