#pragma once

namespace content {

// "Decorations": nine rooms of the house side by side, three by three, each with its decorations
// built by the builders the house uses: the boss in the reception, Achim by the ambulance in the
// garage with the roll-up door and the lifting ramp, Abdul on the helipad, the toilet door and a
// bed's random item in the ward, the fridge doors, the tap and the mouse in the kitchen, blinking
// panels in the operating room and the lab, the x-ray screen, ducks in the nursery, and the
// lamps. The rooms and what stands in them come from data/scenes/Decorations.json (see
// DecorationLayout.h for the entries). A development scene and the source of docs/decorations.png.
void RegisterDecorationsScene();

// The room objects of the scene are "Room_<id>", centred here (world units).
constexpr float DECORATIONS_ROOM_WIDTH = 19.2f, DECORATIONS_ROOM_HEIGHT = 10.8f;

}  // namespace content
