#pragma once

namespace app {

// Registers "dump-models FILE": the run-time models of the game as one JSON object (House,
// UserState, HiddenObjects, Mission), as they are at that frame; and "launch-vehicle VEHICLE"
// (development): the alarm accepted for that vehicle, so the house sends it out.
void RegisterModelCommands();

}  // namespace app
