#pragma once
// The parent side of the home scene: the parent area with its three pages and its gate, the
// rating dialog and the promotion banner, built from the layout of "04_Home".

namespace engine {
class Object;
}
namespace QuillmossUtils {
class QMGateView;
}

namespace content {

class LayoutNode;

// The parent area screen ("ParentAreaScreen") with its pages, links, promo button and gate.
void BuildParentArea(engine::Object* canvas, const LayoutNode& layout);
// The rating dialog ("RateUsScreen") with its three popups and its gate.
void BuildRateUs(engine::Object* canvas, const LayoutNode& layout);
// The banner designs ("Banner_1", ...) below `parent`, asking `gate` before leaving the game.
void BuildBanner(engine::Object* parent, QuillmossUtils::QMGateView* gate, const LayoutNode& layout);

}  // namespace content
