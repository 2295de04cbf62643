#pragma once
// Parts the mini-game scenes share: their camera and their pictures in the world.

#include <string>

namespace engine {
class Object;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace content {

class LayoutNode;

// The scene's main camera under `root`: orthographic, "size" (half height, default 5.4) and
// "background" (a colour) of `look`, looking at its "at" (default the origin) from z = -10.
engine::Object* MiniGameCamera(engine::Object* root, const LayoutNode& look);
// The scene's root `name` with its camera (the layout's "camera") and the picture behind
// everything (the layout's "background": "picture", "at").
engine::Object* MiniGameStage(engine::Scene& scene, const std::string& name, const LayoutNode& layout);
// A sprite of the picture `art` on the sorting layer `layer` at `order`.
engine::SpriteRenderer* MiniGamePicture(engine::Object* o, const std::string& art, const char* layer, int order = 0);

}  // namespace content
