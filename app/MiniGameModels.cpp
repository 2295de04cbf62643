/*
 * Adds the state of two mini-games to the JSON object passed in. Each game is looked up afresh by
 * the name of its object, and its key is written only when both the object and its component are
 * found. A reader must therefore take a missing key to mean that the game was not there at that
 * moment.
 */
#include "app/MiniGameModels.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/minigames/match3/GemView.h"
#include "game/minigames/sorting/SortTheThings.h"
#include "game/minigames/sorting/SortTheThingsItem.h"

namespace app {

namespace {

using nlohmann::json;

template <class T>
T* FindComponent(const char* objectName) {
    engine::Object* o = engine::Object::Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
}

json ItemJson(const SortTheThingsItem& item) {
    const engine::Vec3 p = item.transform().position();
    // "collected" is not stored on the item: it is true as soon as the item can no longer be
    // dragged.
    return {{"name", item.object()->name}, {"kind", item.typeId()}, {"collected", !item.isDraggable()}, {"position", {p.x, p.y}}};
}

}  // namespace

void AddMiniGameModels(json& out) {
    if (const auto* game = FindComponent<SortTheThings>("SortTheThings")) {
        json things = json::array();
        for (const SortTheThingsItem* item : game->items()) things.push_back(ItemJson(*item));
        // These follow the entries from items() in the same array, so position alone does not show
        // where one list ends.
        for (const SortTheThingsItem* item : game->collectedItems()) things.push_back(ItemJson(*item));
        out["SortTheThings"] = {{"things", things}, {"score", game->score()}, {"timeRemaining", game->timeRemaining()},
                                {"isRunning", game->isRunning()}};
    }
    if (const auto* view = FindComponent<GemView>("Memory")) {
        out["GemView"] = {{"board", view->BoardRows()}, {"isPerformingSwap", view->isPerformingSwap},
                          {"cascadeCount", view->cascadeCount()}, {"swapsKept", view->swapsKept()}, {"shuffles", view->shuffles()}};
    }
}

}  // namespace app
