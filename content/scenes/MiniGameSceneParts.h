#pragma once
// Parts the mini-game scenes share: their camera and their pictures in the world.

#include <string>

#include "content/scenes/MiniGameFrame.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace content {

class LayoutNode;

// The scene's main camera under `root`: orthographic, "size" (half height, default 5.4) and
// "background" (a colour) of `look`, looking at its "at" (default the origin) from z = -10.
engine::Object* MiniGameCamera(engine::Object* root, const LayoutNode& look);
// The frame of the mini-game scene `name` (its root with MiniGameView and the music, its canvas
// with the back control at the layout's "backButton"), with the camera (the layout's "camera")
// and the picture behind everything (the layout's "background": "picture", "at") under the root.
MiniGameFrameParts MiniGameStage(engine::Scene& scene, const std::string& name, const LayoutNode& layout);
// A sprite of the picture `art` on the sorting layer `layer` at `order`.
engine::SpriteRenderer* MiniGamePicture(engine::Object* o, const std::string& art, const char* layer, int order = 0);

}  // namespace content
