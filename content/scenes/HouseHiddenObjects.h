#pragma once
// The hidden-object search in the house: each room's hiding places and closets, its staff
// character who asks for the room's items, and the item display; laid out in
// data/scenes/05_House_HiddenObjects.json.

namespace engine {
class Object;
class Scene;
}

namespace content {

// Builds the search into the house scene; `floors` holds the room objects (named by room id).
void BuildHouseHiddenObjects(engine::Scene& scene, engine::Object* floors);

}  // namespace content
