#pragma once
// The house's staff characters: the skeleton set template and the builder the house calls to
// place a room's character.
//
//   content::StaffCharacterDef def;
//   def.roomId = "kitchen";
//   def.position = {3, -4.2f, 0};
//   def.wayPoints = {{-6, -4.2f, 0}, {0, -4.2f, 0}, {6, -4.2f, 0}};
//   engine::Object* staff = content::BuildStaffCharacter(*roomObject, def);   // "Staff_kitchen"

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/house/characters/IdleCharacterController.h"

namespace engine {
class Object;
}

namespace content {

// Registers "Prefabs/Characters/CharacterSkeletons": one skeleton per body type, each once for
// the scene (SkeletonAnimation drawn on the "Characters" layer) and once for interface screens
// (SkeletonGraphic), all inactive until a character selects one.
// Registers BOSS_SKELETON_SET_TEMPLATE too: the boss's skeleton alone, for his
// CharacterSpineController (its skeletonSetTemplate).
void RegisterCharacterSkeletons();
constexpr const char* BOSS_SKELETON_SET_TEMPLATE = "Prefabs/Characters/BossSkeleton";

// The weighted idle steps of a staff character: mostly standing about, now and then a run to
// another way point or a look around.
std::vector<IdleCharacterController::StateConfiguration> DefaultStaffIdleSteps();

struct StaffCharacterDef {
    std::string roomId;                  // the room whose record dresses the character
    engine::Vec3 position;               // where it stands first, world units (its feet)
    std::vector<engine::Vec3> wayPoints; // where it may run to, world units
    bool autostart = true;               // starts idling by itself
    std::vector<IdleCharacterController::StateConfiguration> idleSteps = DefaultStaffIdleSteps();
};

// Makes the staff character "Staff_<room id>" under `parent` (a room, say), with its
// way points "Staff_<room id>_Point<n>" beside it: a RoomId (unless `parent` or one above it
// has one), CharacterSetupView, CharacterSpineController, IdleCharacterController and a
// TouchTrigger on a box round the character that tickles it. Answers the character's object.
engine::Object* BuildStaffCharacter(engine::Object& parent, const StaffCharacterDef& def);

}  // namespace content
