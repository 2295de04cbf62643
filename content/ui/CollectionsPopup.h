#pragma once
// The collections popup, built into its own canvas of the persistent interface scene so that
// the home screen and the house (and its tutorial form) share one popup. Its look is the
// "collectionsPopup" object of data/scenes/02_PersistentUI.json.

namespace engine {
class Scene;
}

namespace content {

class LayoutNode;

// Makes the root "CollectionsPopupCanvas" (above every content scene's canvas, below the
// transition curtain) with the popup "CollectionsPopup", closed.
void BuildCollectionsPopup(engine::Scene& scene, const LayoutNode& layout);

}  // namespace content
