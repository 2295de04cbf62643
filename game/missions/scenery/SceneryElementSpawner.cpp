/*
 * Lays a row of scenery pieces edge to edge and keeps it going by moving pieces left behind the
 * anchor to the front. Awake builds the row and enables recycling, Update recycles, and FinishWith
 * stops that and puts the destination in place of the pieces ahead. _currentXOffset is shared by
 * building and recycling: it holds the distance to the row's front edge, and Sign() turns it into
 * a local x. Reach is judged in world space against the anchor instead.
 */
#include "game/missions/scenery/SceneryElementSpawner.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/ListExtensions.h"

using Quillmoss::Shared::Extensions::ListExtensions;

RH_ENUM_DEFINE_NAMED(SceneryElementSpawner::Direction, "SceneryElementSpawner.Direction", SCENERY_SPAWNER_DIRECTION_VALUES)

std::string SceneryElement::DebugText() const { return fmt::format("width={}", width); }

void SceneryElementSpawner::Awake() {
    // Indices are drawn from a shuffled pile, so every prefab is used once before any comes up
    // again. A repeat can still occur where one pile ends and the next begins.
    std::vector<size_t> pile;
    auto refill = [&] {
        pile.clear();
        for (size_t i = 0; i < prefabs.size(); ++i) pile.push_back(i);
        ListExtensions::Shuffle(pile);
    };
    refill();
    // The empty check matters because a refill without prefabs would leave nothing to draw.
    for (int i = 0; i < amountElements && !prefabs.empty(); ++i) {
        if (pile.empty()) refill();
        const engine::Prefab& prefab = prefabs[pile.back()];
        pile.pop_back();
        engine::Object* piece = object()->AddChild(prefab.Build());
        piece->transform.SetLocalScale({1, 1, 1});
        piece->transform.SetLocalPosition({0, 0, 0});
        piece->SetActive(true);
        ++_createdCount;
        auto* element = piece->GetComponent<SceneryElement>();
        if (!element) {
            engine::Log::Error("[SceneryElementSpawner::Awake] Template {0} has no SceneryElement", prefab.name());
            continue;
        }
        // The offset goes to the piece's centre for placing, then on to its far edge. The first
        // piece skips the first half-step and is centred on the starting offset: from 0, widths 10
        // and 6 land at 0 and 8, leaving the edge at 11.
        if (!_sceneryElements.empty()) _currentXOffset += element->width / 2;
        engine::Vec3 local = piece->transform.localPosition();
        local.x = Sign() * _currentXOffset;
        piece->transform.SetLocalPosition(local);
        _currentXOffset += element->width / 2;
        _sceneryElements.push_back(element);
    }
    _shouldSpawn = true;
}

// Advances by half the width before placing and half after, so the piece touches the current front
// edge. With the edge at 11, a piece 6 wide is centred at 14 and the edge becomes 17. Width must
// therefore match the space the piece really fills, or gaps and overlaps appear.
void SceneryElementSpawner::PlaceAtFront(SceneryElement& element) {
    _currentXOffset += element.width / 2;
    engine::Vec3 local = element.transform().localPosition();
    local.x = Sign() * _currentXOffset;
    element.transform().SetLocalPosition(local);
    _currentXOffset += element.width / 2;
    ++_recycledCount;
}

void SceneryElementSpawner::Update(float) {
    engine::Object* anchor = positionAnchor.Get();
    if (!_shouldSpawn || !anchor) return;
    float a = anchor->transform.position().x;
    for (const engine::Ref<SceneryElement>& ref : _sceneryElements) {
        SceneryElement* element = ref.Get();
        if (!element) continue;
        float x = element->transform().position().x;
        // Measured from the piece's centre, so shiftDistance has to allow for half the widest
        // piece plus the visible range. Going right with a distance of 20 and the anchor at 50, a
        // piece at 29 is moved and one at 30 stays.
        bool behind = direction == Direction::Right ? a - x > shiftDistance : x - a > shiftDistance;
        if (behind) PlaceAtFront(*element);
    }
}

void SceneryElementSpawner::FinishWith(SceneryElement* element) {
    // Recycling stops first; otherwise a later Update could move pieces in front of the
    // destination.
    _shouldSpawn = false;
    std::vector<SceneryElement*> ordered;
    for (const engine::Ref<SceneryElement>& ref : _sceneryElements)
        if (ref) ordered.push_back(ref.Get());
    bool right = direction == Direction::Right;
    // Sorted nearest-first along the direction of travel, because recycling moves pieces without
    // reordering the list. The comparison is strict, as std::sort requires.
    std::sort(ordered.begin(), ordered.end(), [right](SceneryElement* l, SceneryElement* r) {
        float lx = l->transform().position().x, rx = r->transform().position().x;
        return right ? lx < rx : lx > rx;
    });
    engine::Object* anchor = positionAnchor.Get();
    // Without an anchor, the spawner's own position serves as the reference.
    float a = anchor ? anchor->transform.position().x : transform().position().x;
    bool placed = false;
    for (SceneryElement* piece : ordered) {
        float x = piece->transform().position().x;
        bool outOfReach = right ? x >= a + shiftDistance : x <= a - shiftDistance;
        if (!outOfReach) continue;
        if (!placed && element) {
            // The destination starts at the left edge of the first piece out of reach.
            engine::Vec3 p = element->transform().position();
            // For example, a piece 10 wide at x = 30 has its left edge at 25, so a destination 20
            // wide is centred at 35. Its y and z are kept.
            p.x = x - piece->width / 2 + element->width / 2;
            element->transform().SetPosition(p);
            element->object()->SetActive(true);
        }
        // Set even when no element was given; in that case the pieces out of reach are simply
        // hidden.
        placed = true;
        piece->object()->SetActive(false);
    }
}

std::string SceneryElementSpawner::DebugText() const {
    std::string text = fmt::format("direction={} spawning={} offset={} created={} recycled={} pieces=", EnumName(direction),
                                   _shouldSpawn ? "True" : "False", _currentXOffset, _createdCount, _recycledCount);
    for (size_t i = 0; i < _sceneryElements.size(); ++i) {
        if (i) text += ",";
        if (SceneryElement* e = _sceneryElements[i].Get())
            text += fmt::format("{}@{:.2f}{}", e->object()->name, e->transform().position().x, e->object()->activeSelf() ? "" : "(hidden)");
    }
    return text;
}
