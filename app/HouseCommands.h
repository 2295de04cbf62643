#pragma once
// The house played by the driver as a child plays it, with real taps:
//   find-item   finds the current item the way a child does it, with real taps: into the room
//               of the asker who waves with its picture (zooming out first when elsewhere), a
//               tap on the asker, and when the search has started into the room where the item
//               lies, a tap to open the closet around it, a tap on it, and a tap on the
//               collections popup's close button. It fails, naming the step, when the game does
//               not follow (no asker waiting, the search does not start, the find is not booked).
//   answer-alarm VEHICLE
//               answers a ringing alarm with VEHICLE (Truck, Helicopter, Boat): presses the alarm
//               button until the camera is in the room of that vehicle's alarm point, then taps
//               the blinking vehicle; fails when no alarm rings or the vehicle is not chosen.

class HiddenObjects;
class HiddenObjectLocation;
class ItemAskerController;

namespace app {

// The hiding place of the current item in the loaded house, or null.
const HiddenObjectLocation* CurrentItemPlace(const HiddenObjects& objects);
// The asker of the current item's room in the loaded house, or null.
const ItemAskerController* CurrentItemAsker(const HiddenObjects& objects);

// Registers "find-item" and "answer-alarm" with the script runner.
void RegisterHouseCommands();

}  // namespace app
