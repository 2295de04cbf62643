#pragma once
// HiddenObjectItem: the root of an item's graphic ("Prefabs/Items/{id}"). It finds the item's
// sprite when created, and stands it on a hiding place, centres it in a hand or draws it above
// the scene.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class HiddenObjectItem : public engine::Component {
public:
    // Resource path of an item's graphic; {0} is the item id.
    static constexpr const char* RESOURCE_PATH_FORMAT = "Prefabs/Items/{0}";
    // Where the sprite sits on the item's origin.
    enum class VerticalAlignment : int32_t { Top = 0, Center = 1, Bottom = 2 };

    // "Prefabs/Items/<itemId>".
    static std::string GetResourcePath(const std::string& itemId);
    // A fresh copy of the item's graphic under `parent` (a root of the active scene when null),
    // named after the item; null, with an error logged, when the item has no graphic.
    static HiddenObjectItem* Create(const std::string& itemId, engine::Object* parent = nullptr);

    // The sprite of the item's renderer (an empty sprite without one).
    engine::Sprite sprite() const;
    // Bottom: the sprite stands on the origin; Top: it hangs from it; Center: centred on it.
    void SetVerticalAlignment(VerticalAlignment alignment);
    // Sets the drawing layer and order of the sprite.
    void SetSortingLayer(const std::string& layer, int order);
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }

    void Awake() override;
    const char* TypeName() const override { return "HiddenObjectItem"; }

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
