#pragma once
// The hidden-object search in the house: each room's hiding places and closets, its staff
// character who asks for the room's items, and the item display; laid out in
// data/scenes/05_House_HiddenObjects.json.

#include <functional>

class HiddenObjectView;

namespace engine {
class Object;
class Scene;
}

namespace content {

// Builds the search into the house scene; `floors` holds the room objects (named by room id).
// `makeView` adds the search's view (a HiddenObjectView by default); with `builtRoomsOnly` the
// rooms of the layout that the house lacks are skipped without a word.
void BuildHouseHiddenObjects(engine::Scene& scene, engine::Object* floors,
                             const std::function<HiddenObjectView*(engine::Object*)>& makeView = {}, bool builtRoomsOnly = false);

}  // namespace content
