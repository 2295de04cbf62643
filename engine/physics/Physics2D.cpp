/*
 * Answers which colliders lie under a world point across the loaded scenes, front-most first. Each
 * scene's physics world supplies its hits, and the merged list is sorted by keys built from object
 * z, collider serial and whatever an installed provider adds. That provider is one process-wide
 * function shared by all queries.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
Physics2D::DrawOrderProvider& Provider() {
    static Physics2D::DrawOrderProvider provider;
    return provider;
}
}  // namespace

RH_ENUM_DEFINE(RigidbodyType2D, RIGIDBODY_TYPE_2D_VALUES)

bool DrawOrderKey::InFront(const DrawOrderKey& a, const DrawOrderKey& b) {
    // The first field that differs decides: layer 1 with order 0 beats layer 0 with order 50, and
    // at equal layer and order z -2 beats z 3.
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.orderInLayer != b.orderInLayer) return a.orderInLayer > b.orderInLayer;
    if (a.z != b.z) return a.z < b.z;
    return a.serial > b.serial;
}

DrawOrderKey Physics2D::DrawOrderOf(const Collider2D& collider) {
    DrawOrderKey key;
    // The collider must have an object. Both z and serial are set before the provider runs, so it
    // can read or override them.
    key.z = collider.object()->transform.position().z;
    key.serial = collider._serial;
    if (Provider()) Provider()(collider, key);
    return key;
}

void Physics2D::SetDrawOrderProvider(DrawOrderProvider provider) { Provider() = std::move(provider); }

void Physics2D::SortFrontToBack(std::vector<Collider2D*>& colliders) {
    std::vector<std::pair<DrawOrderKey, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    // Keys are computed once per collider, so the provider does not run again for every comparison
    // and the order cannot shift during the sort.
    for (Collider2D* c : colliders) keyed.emplace_back(DrawOrderOf(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return DrawOrderKey::InFront(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Collider2D*> all;
    if (!Runtime::HasCurrent()) return all;
    for (Scene* scene : Runtime::Current().scenes().LoadedScenes()) {
        // Find is used rather than Of so that a query does not create a world for a scene without
        // physics.
        PhysicsWorld* world = PhysicsWorld::Find(*scene);
        if (!world) continue;
        auto hits = world->OverlapPointAll(point);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    // Each world's hits arrive sorted, but the joined list needs a new sort because colliders of
    // different scenes can interleave.
    SortFrontToBack(all);
    return all;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
