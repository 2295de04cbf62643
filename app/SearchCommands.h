#pragma once
// The hidden-object search as the driver sees it:
//   find-item   finds the current item the way a child does it, with real taps: into the room
//               of the asker who waves with its picture (zooming out first when elsewhere), a
//               tap on the asker, and when the search has started into the room where the item
//               lies, a tap to open the closet around it, a tap on it, and a tap on the
//               collections popup's close button. It fails, naming the step, when the game does
//               not follow (no asker waiting, the search does not start, the find is not booked).

class HiddenObjects;
class HiddenObjectLocation;
class ItemAskerController;

namespace app {

// The hiding place of the current item in the loaded house, or null.
const HiddenObjectLocation* CurrentItemPlace(const HiddenObjects& objects);
// The asker of the current item's room in the loaded house, or null.
const ItemAskerController* CurrentItemAsker(const HiddenObjects& objects);

// Registers "find-item" with the script runner.
void RegisterSearchCommands();

}  // namespace app
