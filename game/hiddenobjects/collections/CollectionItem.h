#pragma once
// CollectionItem: one cell of the collections popup: an item's picture, lit when the item is
// collected and darkened when it is missing, that can be highlighted (drawn in front, grown,
// with sparkles) and bounced.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class Toggle;
}  // namespace engine
class PresetTweenAnimation;

class CollectionItem : public engine::Component {
public:
    // The cell template.
    static constexpr const char* TEMPLATE = "Prefabs/CollectionItem";
    // The item graphics, followed by the item id.
    static constexpr const char* ITEM_TEMPLATE_PREFIX = "Prefabs/Items/";
    // The presets of `highlightAnimation`.
    static constexpr const char* SCALE_UP = "scale_up";
    static constexpr const char* BOUNCE = "bounce";
    // World depth of a highlighted cell: in front of its neighbours.
    static constexpr float HIGHLIGHT_DEPTH = -10;

    // Shows the item's picture at its natural size.
    engine::Ref<engine::Image> background;
    engine::Ref<PresetTweenAnimation> highlightAnimation;
    // The sparkles of a highlighted cell; hidden when the cell is made.
    engine::Ref<engine::Object> particles;
    // Shows IsActive as its on state; never reacts to taps.
    engine::Ref<engine::Toggle> toggle;

    // Collected (true) or missing (false).
    bool IsActive() const;
    // Missing cells are tinted black at three-quarter opacity (the toggle's disabled colour).
    void SetIsActive(bool active);
    // Puts the picture of the item graphic "Prefabs/Items/<id>" into `background` at its natural
    // size and keeps the graphic as a child of `background`. An id without a graphic is logged
    // as an error and leaves the cell empty.
    void SetItem(const std::string& id);
    // In front (world depth -10, last among its siblings), "scale_up", sparkles.
    void Highlight();
    // Plays "bounce".
    void Bounce();

    const std::string& itemId() const { return _itemId; }
    bool highlighted() const { return _highlighted; }

    void Awake() override;
    const char* TypeName() const override { return "CollectionItem"; }
    std::string DebugText() const override;

private:
    std::string _itemId;
    bool _highlighted = false;
};
