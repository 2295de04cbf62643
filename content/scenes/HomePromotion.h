#pragma once
// The promotion popup of the home screen: the popup component with its page view, the dimming
// background, the frame, the page and the close button, built from the layout of "04_Home".

namespace engine {
class Scene;
}

namespace content {

class LayoutNode;

// A canvas of its own ("CrossPromotionCanvas") over the home screen's, holding "CrossPromotionPopup".
void BuildPromotionPopup(engine::Scene& scene, const LayoutNode& layout);

}  // namespace content
