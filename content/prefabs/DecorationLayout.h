#pragma once
// The decorations of a room as layout data: a room's layout object lists them under
// "decorations", one object a decoration with its "kind" and the fields of that kind, and
// BuildRoomDecorations makes them with the builders of DecorationPrefabs.h. Positions are world units
// from the room's centre, pictures art paths without ".svg", sounds AudioId names.
//
//   {"id": "kitchen", "decorations": [
//     {"kind": "Door", "index": 1, "at": [8.05, 1.0], "picture": "house/decor/fridge_top", "group": "fridge"},
//     {"kind": "Door", "index": 2, "at": [8.05, -1.45], "picture": "house/decor/fridge_bottom", "group": "fridge"},
//     {"kind": "WaterTap", "at": [4.0, -0.12]},
//     {"kind": "Mouse", "at": [-0.62, -3.1]}]}
//
// Kinds and their fields (all take "at"; "index" numbers several of a kind in one room):
//   Boss                                    "deskFront" (default true)
//   Driver          "driver": "Achim" (the ambulance) or "Abdul" (the helicopter)
//   Door            "picture" (required), "audioOpen", "audioClose" (default ClosetDoorOpen/Close),
//                   "group": doors of one group close each other when opened
//   Light           "glow" (diameter, default 3.6)
//   Toilet          "insideDoor": the index of a door of this room whose open side holds it ("at"
//                   is then from that door's centre)
//   WaterTap, Mouse, LiftingRamp, TruckDoor, SimpleCharacter
//   RandomItem      "pictures" (required)
//   VehicleIdleTouch  "touchCentre" (default "at"), "touchSize" (default [6, 3]), "sounds" (default
//                   TruckAlarmSilly), "activeDuration" (default 3)
//   Buttons         "columns", "rows" (default 4 by 2), "spacing"
//   Screens
//   DecorationCharacter  "scale" (default 1), "squeaks" (default true)
// A number left out takes the default of the kind's definition in DecorationPrefabs.h.
// An unknown kind or a missing required field is logged as an error naming the file and the
// entry, and that entry is skipped.

#include <string>

namespace engine {
class Object;
}

namespace content {

class LayoutNode;

// Builds every entry of `roomNode.List("decorations")` under `room`.
void BuildRoomDecorations(engine::Object& room, const std::string& roomId, const LayoutNode& roomNode);

}  // namespace content
