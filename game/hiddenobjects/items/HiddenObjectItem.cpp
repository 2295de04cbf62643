/*
 * Loads an item's graphic by id, instantiates it and keeps the first sprite renderer found on it,
 * which alignment, sorting and sprite access then work on. Without a renderer the setters do
 * nothing.
 */
#include "game/hiddenobjects/items/HiddenObjectItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteRenderer.h"

std::string HiddenObjectItem::GetResourcePath(const std::string& itemId) {
    std::string path = RESOURCE_PATH_FORMAT;
    // The 3 is the length of "{0}", so the id bell gives Prefabs/Items/bell.
    return path.replace(path.find("{0}"), 3, itemId);
}

HiddenObjectItem* HiddenObjectItem::Create(const std::string& itemId, engine::Object* parent) {
    std::string path = GetResourcePath(itemId);
    engine::Prefab prefab = engine::Prefab::Load(path);
    if (!prefab) {
        engine::Log::Error("[HiddenObjectItem::Create] No item graphic at {0}", path);
        return nullptr;
    }
    engine::Object* o = engine::Instantiate(prefab, parent);
    o->name = itemId;
    HiddenObjectItem* item = o->GetComponent<HiddenObjectItem>();
    // A prefab without this component gets one here, so a graphic that loads can be used either
    // way.
    if (!item) item = o->AddComponent<HiddenObjectItem>();
    if (!item->_spriteRenderer) item->Awake();  // built detached: find the sprite now
    return item;
}

void HiddenObjectItem::Awake() {
    auto renderers = object()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (!renderers.empty()) _spriteRenderer = renderers.front();
}

engine::Sprite HiddenObjectItem::sprite() const {
    const engine::SpriteRenderer* sr = _spriteRenderer.Get();
    return sr ? sr->sprite : engine::Sprite{};
}

void HiddenObjectItem::SetVerticalAlignment(VerticalAlignment alignment) {
    engine::SpriteRenderer* sr = _spriteRenderer.Get();
    if (!sr) return;
    engine::Transform& t = sr->object()->transform;
    engine::Vec3 p = t.localPosition();
    // At a native height of 120, Bottom moves the sprite to y 60 and Top to -60, which puts its
    // edge on the origin if its pivot is in the middle.
    float half = sr->sprite.NativeSize().y * 0.5f;
    switch (alignment) {
        case VerticalAlignment::Bottom: t.SetLocalPosition({p.x, half, p.z}); break;
        case VerticalAlignment::Top: t.SetLocalPosition({p.x, -half, p.z}); break;
        // Center also resets x and z, which the other two keep.
        case VerticalAlignment::Center: t.SetLocalPosition({0, 0, 0}); break;
    }
}

void HiddenObjectItem::SetSortingLayer(const std::string& layer, int order) {
    if (engine::SpriteRenderer* sr = _spriteRenderer.Get()) {
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
    }
}
