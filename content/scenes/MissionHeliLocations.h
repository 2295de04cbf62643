#pragma once
// The helicopter's destinations in the city: the burning rooftop with a person to save
// ("heliFire") and the burning tree in the park with its cat family ("heliFireTree"), built from
// their blocks of the scene layout (see data/scenes/README.md).

#include "content/layout/SceneLayout.h"

namespace engine {
class Object;
}
class MissionLocation;
class MissionVehicleController;

namespace content {

MissionLocation* BuildHeliFireFighting(engine::Object* piece, const LayoutNode& look, MissionVehicleController* vehicle);
MissionLocation* BuildHeliFireFightingTree(engine::Object* piece, const LayoutNode& look, MissionVehicleController* vehicle);

}  // namespace content
