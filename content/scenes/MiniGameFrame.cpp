/*
 * Makes two roots for a scene, one for its logic and one for its interface, and joins them through
 * the back button: the click made on the canvas ends in OnBackToHouse of the view on the logic
 * root. The parts come back as plain pointers, for the caller to build upon.
 */
#include "content/scenes/MiniGameFrame.h"

#include "content/layout/SceneLayout.h"
#include "content/ui/UiParts.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/CheckFramework.h"
#include "game/minigames/MiniGameMusic.h"
#include "game/minigames/MiniGameView.h"

namespace content {

namespace {
// The frame's interface lies over the game's own canvases.
constexpr int CANVAS_SORTING_ORDER = 10;
}  // namespace

MiniGameFrameParts BuildMiniGameFrame(engine::Scene& scene, const std::string& sceneName, const LayoutNode& backButton) {
    MiniGameFrameParts parts;
    parts.root = scene.CreateRoot(sceneName);
    parts.root->AddComponent<CheckFramework>();
    parts.view = parts.root->AddComponent<MiniGameView>();
    parts.view->sceneName = sceneName;
    parts.root->AddComponent<MiniGameMusic>();

    parts.canvas = scene.CreateRoot(sceneName + "Canvas");
    parts.canvas->AddComponent<engine::Canvas>()->sortingOrder = CANVAS_SORTING_ORDER;
    parts.backButton = UiPictureRect(parts.canvas, "MiniGameBackButton", backButton);
    // Holds a Ref and tests it at the click, so the button does nothing once the view is gone.
    UiButton(parts.backButton, [v = engine::Ref<MiniGameView>(parts.view)] {
        if (v) v->OnBackToHouse();
    });
    return parts;
}

}  // namespace content
