#pragma once
// The fire of the mission locations: flickering flames of layered pictures (a red outer flame
// with two small side flames, an orange middle and a yellow core) that sway and shrink with the
// fire's strength, the warm glow on the ground, smoke and glowing embers rising from it, and the
// steam that puffs where water hits it. Its Fire component (game/missions/firefighting/Fire.h) takes the
// water drops and puts it out with a hiss.
//
//   Fire* fire = content::BuildFire(piece, "Fire0", {2.4f, -1.3f, 0}, 1.2f);
//   fire->onExtinguished.Connect(...);
//
// The object stands at the fire's foot; `scale` 1 is a fire about 1.5 units wide and 1.9 high.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
}
class Fire;

namespace content {

// The template of a fire of scale 1.
constexpr const char* FIRE_TEMPLATE = "Prefabs/Missions/Fire";

// Registers FIRE_TEMPLATE.
void RegisterFirePrefab();
// Makes a fire named `name` under `parent`, its foot at the local point `at`, `scale` times the
// template's size (its particles too), drawn in `layer` from `order` on (flames at order + 2).
Fire* BuildFire(engine::Object* parent, const std::string& name, engine::Vec3 at, float scale, const std::string& layer = "Characters", int order = 2);

}  // namespace content
