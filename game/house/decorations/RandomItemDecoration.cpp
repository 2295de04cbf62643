/*
 * Awake draws one index and sets the active state of each item from it, whatever it was before.
 */
#include "game/house/decorations/RandomItemDecoration.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

void RandomItemDecoration::Awake() {
    // With no items _chosen stays -1, which DebugText tests before it indexes the list.
    if (items.empty()) return;
    _chosen = engine::Random::Shared().Range(0, static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        if (engine::Object* item = items[i].Get()) item->SetActive(static_cast<int>(i) == _chosen);
}

std::string RandomItemDecoration::DebugText() const {
    if (_chosen < 0) return "item=none";
    engine::Object* item = items[_chosen].Get();
    return "item=" + (item ? item->name : std::string("none"));
}
