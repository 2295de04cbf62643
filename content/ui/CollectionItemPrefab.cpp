/*
 * Builds the template of one collection cell and registers it under CollectionItem::TEMPLATE. The
 * builder layers a card, a glow, an empty picture and a group of sparkles under the root, then
 * adds a toggle and two tween presets. CollectionItem is added last because its fields point at
 * the parts made before it.
 */
#include "content/ui/CollectionItemPrefab.h"

#include "content/ui/UiParts.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/hiddenobjects/collections/CollectionItem.h"
#include "game/hiddenobjects/collections/PresetTweenAnimation.h"
#include "game/hiddenobjects/collections/Twinkle.h"

namespace content {

namespace {

using engine::Object;

// Where the sparkles sit round the cell (canvas units from its centre) and how big they are.
struct Spark {
    engine::Vec2 at;
    float size;
};
// The cell reaches 115 units from its centre, so the first sparkle, centred at x = -96 and 64
// wide, spans -128 to -64 and sticks out past the left edge.
constexpr Spark SPARKS[] = {{{-96, 92}, 64}, {{100, 70}, 48}, {{84, -100}, 58}, {{-104, -62}, 42}, {{8, 118}, 38}};

void BuildCell(Object& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta = {COLLECTION_CELL_SIZE, COLLECTION_CELL_SIZE};
    UiPicture(&root, "ui/collection_cell")->raycastTarget = false;

    // A margin of 4 on each side makes the glow 222 units square inside the 230-unit card, so the
    // card's rim stays visible.
    Object* lit = UiStretch(&root, "Lit", 4);
    UiPicture(lit, "ui/collection_cell_lit")->raycastTarget = false;

    Object* background = UiRect(&root, "Background", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {COLLECTION_CELL_SIZE, COLLECTION_CELL_SIZE});
    // No sprite is set here; the cell reaches this image through its `background` field.
    auto* image = background->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;

    Object* particles = UiStretch(&root, "Particles");
    for (const Spark& s : SPARKS) {
        Object* star = UiRect(particles, "Sparkle", {0.5f, 0.5f}, {0.5f, 0.5f}, s.at, {s.size, s.size});
        UiPicture(star, "ui/collection_sparkle")->raycastTarget = false;
    }
    particles->AddComponent<Twinkle>();

    // Not interactable, so a tap cannot flip it: the toggle is here to tie the glow to an on or
    // off state.
    auto* toggle = root.AddComponent<engine::Toggle>();
    toggle->graphic = lit;
    toggle->targetGraphic = image;
    toggle->interactable = false;
    toggle->pressedScale = 1;

    auto* animation = root.AddComponent<PresetTweenAnimation>();
    using Kind = PresetTweenAnimation::Kind;
    animation->presets = {{CollectionItem::SCALE_UP, Kind::ScaleTo, 1.22f, 0.45f, engine::Ease::OutBack, 10, 1},
                          {CollectionItem::BOUNCE, Kind::PunchScale, 0.28f, 0.55f, engine::Ease::OutQuad, 8, 0.6f}};

    auto* cell = root.AddComponent<CollectionItem>();
    cell->background = image;
    cell->highlightAnimation = animation;
    cell->particles = particles;
    cell->toggle = toggle;
}

}  // namespace

void RegisterCollectionItemPrefab() { engine::Prefab::Register(CollectionItem::TEMPLATE, BuildCell); }

}  // namespace content
