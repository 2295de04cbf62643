#pragma once
// The fire-fighting pieces of the mission scenes, read from a scene layout node: the water
// spray from a nozzle to the point under the finger, the fires, and the whole destination of
// type ExtinguishFire (the campfire in the desert, the kitchen fire in the city).
//
//   TouchFollower* finger = content::BuildScreenFollower(camera, "SprayArea", {19.2f, 10.8f});
//   WaterController* water = content::BuildWaterSpray(piece, nozzle, finger, look.Child("water"));
//   std::vector<Fire*> fires = content::BuildFires(piece, look);      // "fires": [{at, scale}]
//   water->onParticleLanded.Connect([fires](engine::Vec2 p) { for (Fire* f : fires) if (f->Hit(p)) break; });
//   water->SetEnabled(finger->isTouched());                            // spray while touched

#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}
class Fire;
class MissionLocation;
class MissionVehicleController;
class TouchFollower;
class WaterController;

namespace content {

// A trigger area of `size` world units under `parent` (a camera, to cover the screen, or a
// location piece) whose TouchFollower (catchAll) gives the world point under the finger.
TouchFollower* BuildScreenFollower(engine::Object* parent, const std::string& name, engine::Vec2 size);
// The spray "Water" under `holder`: drops from `nozzle` to `target`'s point, their warmed-up pool
// "WaterDrops" and the splash where they land. Starts disabled; enable it while the finger is down.
// `look` (all optional): "rate" (drops a second), "duration" (seconds a drop flies), "dropSize",
// "layer", "order"; what it leaves out is the WaterController's own or the builder's default.
WaterController* BuildWaterSpray(engine::Object* holder, engine::Object* nozzle, TouchFollower* target, const LayoutNode& look);
// One fire per entry of `look`'s "fires" ({"at", "scale"}), named "Fire0", "Fire1", ...
std::vector<Fire*> BuildFires(engine::Object* piece, const LayoutNode& look);
// The destination of type ExtinguishFire on `piece` (its "extinguish" node): the "fires", the
// "paramedics" with the hose, the "water" spray from the hose's nozzle, the "sprayArea" size
// and the "hint" hand.
MissionLocation* BuildExtinguishFire(engine::Object* piece, const LayoutNode& look, MissionVehicleController* vehicle);

}  // namespace content
