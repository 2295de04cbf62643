#pragma once
// The frame every mini-game scene is built on (see data/scenes/README.md, "Mini-game scenes"):
// the root with the start-up guard, the frame's MiniGameView and the mini-game music, and the
// scene's canvas with the back control "MiniGameBackButton" bound to the return with curtain.

#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine
class MiniGameView;

namespace content {

class LayoutNode;

struct MiniGameFrameParts {
    engine::Object* root = nullptr;    // the scene's root, named after the scene
    MiniGameView* view = nullptr;      // on the root
    engine::Object* canvas = nullptr;  // the scene's interface, drawn over the world
    engine::Object* backButton = nullptr;
};

// Builds the frame of the scene `sceneName`; `backButton` is the control's interface rectangle
// and picture (as the house's home button: the top left corner). The root and canvas are made
// first, so the game's own objects go under them.
MiniGameFrameParts BuildMiniGameFrame(engine::Scene& scene, const std::string& sceneName, const LayoutNode& backButton);

}  // namespace content
