/*
 * Shows one item as a picture whose tint tells whether it is collected. SetItem borrows the sprite
 * from the item's world graphic, and SetIsActive stores the collected state in a toggle that
 * serves only as a display. Highlight and Bounce add effects on top and leave that state alone.
 */
#include "game/hiddenobjects/collections/CollectionItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/hiddenobjects/collections/PresetTweenAnimation.h"

namespace {

// The tint of a missing item: black at three-quarter opacity.
constexpr engine::Color MISSING_TINT{0, 0, 0, 0.75f};

}  // namespace

void CollectionItem::Awake() {
    if (particles) particles->SetActive(false);
    if (engine::Toggle* t = toggle.Get()) {
        // A toggle that is not interactable is drawn in its disabled colour, which is why
        // SetIsActive puts the lit or dark tint there.
        t->interactable = false;
        if (engine::Image* b = background.Get()) t->targetGraphic = b;
    }
}

// The toggle is the only place that holds this state, so a cell without one always counts as
// missing.
bool CollectionItem::IsActive() const { return toggle && toggle->isOn(); }

void CollectionItem::SetIsActive(bool active) {
    engine::Toggle* t = toggle.Get();
    if (!t) return;
    // Set without notifying, so filling a cell does not look like a tap to listeners of the
    // toggle.
    t->SetIsOnWithoutNotify(active);
    t->disabledColor = active ? engine::Color::White() : MISSING_TINT;
    if (engine::Image* b = background.Get()) b->stateTint = t->disabledColor;
}

// The id is kept even when no graphic is found, so itemId() and the debug text still name the
// item.
void CollectionItem::SetItem(const std::string& id) {
    _itemId = id;
    engine::Image* image = background.Get();
    if (!image) return;
    engine::Prefab prefab = engine::Prefab::Load(ITEM_TEMPLATE_PREFIX + id);
    if (!prefab) {
        engine::Log::Error("[CollectionItem::SetItem] No item graphic '{0}{1}'", ITEM_TEMPLATE_PREFIX, id);
        return;
    }
    engine::Object* graphic = engine::Instantiate(prefab, image->object());
    if (auto* renderer = graphic->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        image->sprite = renderer->sprite;
        image->SetNativeSize();
    }
    // The cell draws the picture; the world graphic itself stays out of sight.
    graphic->SetActive(false);
}

void CollectionItem::Highlight() {
    _highlighted = true;
    // Only the depth changes, so the cell must already be in its place; setting its position
    // afterwards would overwrite the depth.
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, HIGHLIGHT_DEPTH});
    // Moves the cell to the last place among its siblings: with 5 children that is index 4. A cell
    // without a parent has no order to change.
    if (object()->parent()) object()->SetSiblingIndex(static_cast<int>(object()->parent()->ChildCount()) - 1);
    if (highlightAnimation) highlightAnimation->Play(SCALE_UP);
    if (particles) particles->SetActive(true);
}

void CollectionItem::Bounce() {
    if (highlightAnimation) highlightAnimation->Play(BOUNCE);
}

std::string CollectionItem::DebugText() const {
    return "item=" + _itemId + " lit=" + (IsActive() ? "True" : "False") + (_highlighted ? " highlighted" : "");
}
