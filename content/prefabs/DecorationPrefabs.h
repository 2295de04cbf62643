#pragma once
// Builders of the house's boss, drivers and decorations. Each makes one named object under a
// room (positions are local to `parent`, world units, y up; a room is 19.2 x 10.8 centred on its
// object), wires its component and binds a tap on a box collider to its touch operation.
// Names follow "<Kind>_<room id>" and, for several of a kind in one room, "<Kind>_<room id>_<n>".
//
//   content::DoorDef fridgeTop{"kitchen", 1, {8.05f, 1.0f, 0}, "house/decor/fridge_top"};
//   DoorDecoration* top = content::BuildDoor(*kitchen, fridgeTop);             // "Door_kitchen_1"
//   content::LinkDoors({top, bottom});                                          // one open at a time

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/audio/AudioId.h"
#include "game/core/CharacterId.h"

namespace engine {
class Object;
}
class BossCharacterController;
class ButtonsDecoration;
class DecorationCharacterController;
class DoorDecoration;
class DriverCharacterController;
class LiftingRampDecoration;
class LightDecoration;
class MouseDecoration;
class RandomItemDecoration;
class ScreensDecoration;
class SimpleCharacterController;
class ToiletDecoration;
class TruckDoorDecoration;
class VehicleIdleTouchDecoration;
class WatertapDecoration;

namespace content {

// "<kind>_<roomId>", with "_<index>" when index > 0.
std::string DecorationName(const std::string& kind, const std::string& roomId, int index);

// The boss "Boss" sitting at the reception desk, his feet at `position`; the desk's front is
// drawn over him (data/art/house/rooms/reception_front.svg, when `deskFront` is set).
BossCharacterController* BuildBoss(engine::Object& parent, engine::Vec3 position, bool deskFront = true);
// A driver standing by his vehicle: Achim ("Driver_Truck") or Abdul ("Driver_Helicopter").
DriverCharacterController* BuildDriver(engine::Object& parent, CharacterId driver, engine::Vec3 position);

struct DoorDef {
    std::string roomId;
    int index = 0;
    engine::Vec3 position;       // the centre of the door's pictures
    std::string picture;         // art path without "_closed.svg" / "_open.svg" ("house/decor/fridge_top")
    AudioId audioIdOpen = AudioId::ClosetDoorOpen;
    AudioId audioIdClose = AudioId::ClosetDoorClose;
};
DoorDecoration* BuildDoor(engine::Object& parent, const DoorDef& def);
// Every door lists all the others in closeOnOpen.
void LinkDoors(const std::vector<DoorDecoration*>& doors);

struct LightDef {
    std::string roomId;
    int index = 0;
    engine::Vec3 position;       // the lamp's bulb
    float glowSize = 3.6f;       // diameter of the light's glow (world units)
};
// A ceiling lamp of the room picture with a tap box round its shade and a glow when on.
LightDecoration* BuildLight(engine::Object& parent, const LightDef& def);

// The toilet (house/decor/toilet.svg) standing on `position` with its fountain.
ToiletDecoration* BuildToilet(engine::Object& parent, const std::string& roomId, engine::Vec3 position);
// The water of a tap whose spout is at `position` (the tap itself is in the room picture).
WatertapDecoration* BuildWatertap(engine::Object& parent, const std::string& roomId, engine::Vec3 position);

struct RandomItemDef {
    std::string roomId;
    int index = 0;
    engine::Vec3 position;               // where the item stands (bottom centre)
    std::vector<std::string> pictures;   // art paths without ".svg", one shown per visit
};
RandomItemDecoration* BuildRandomItem(engine::Object& parent, const RandomItemDef& def);

// The mouse of the hole whose floor is at `position`.
MouseDecoration* BuildMouse(engine::Object& parent, const std::string& roomId, engine::Vec3 position);

// The lifting ramp's platform (room picture of the garage: the yellow platform and its column),
// its top position at `position`; it starts at the top.
LiftingRampDecoration* BuildLiftingRamp(engine::Object& parent, const std::string& roomId, engine::Vec3 position);
// The roll-up door over the hall's opening, `position` the opening's top middle.
TruckDoorDecoration* BuildTruckDoor(engine::Object& parent, const std::string& roomId, engine::Vec3 position);

struct VehicleIdleTouchDef {
    std::string roomId;
    engine::Vec3 position;       // the roof light's foot on the vehicle
    engine::Vec2 touchSize{6, 3};  // the vehicle's box, centred on touchCentre
    engine::Vec3 touchCentre;
    std::vector<AudioId> sounds = {AudioId::TruckAlarmSilly};
    float activeDuration = 3.0f;
};
// A roof light on a parked vehicle that flashes with its sound on a tap ("VehicleIdleTouch_<room>").
VehicleIdleTouchDecoration* BuildVehicleIdleTouch(engine::Object& parent, const VehicleIdleTouchDef& def);

struct ButtonsDef {
    std::string roomId;
    int index = 0;
    engine::Vec3 position;                 // the panel's top-left lamp
    int columns = 4, rows = 2;
    engine::Vec2 spacing{0.33f, 0.52f};    // between lamp centres
};
// Lit lamps over a lights panel of the room picture (its lamps in rows of four colours).
ButtonsDecoration* BuildButtons(engine::Object& parent, const ButtonsDef& def);
// The x-ray monitor's changing pictures, centred on `position`.
ScreensDecoration* BuildScreens(engine::Object& parent, const std::string& roomId, int index, engine::Vec3 position);

struct DuckDef {
    std::string roomId;
    int index = 0;
    engine::Vec3 position;
    float scale = 1.0f;
    bool squeaks = true;         // with the squeak on each touch (DecorationCharacterControllerWithAudio)
};
// A rubber duck that bobs and looks about, and hops, spins or squeaks on a tap
// ("DecorationCharacter_<room>[_n]").
DecorationCharacterController* BuildDuck(engine::Object& parent, const DuckDef& def);
// A duck that swims and, on a tap, moves on to bobbing ("SimpleCharacter_<room>[_n]").
SimpleCharacterController* BuildSwimmingDuck(engine::Object& parent, const std::string& roomId, int index, engine::Vec3 position);

}  // namespace content
