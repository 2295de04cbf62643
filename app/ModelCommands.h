#pragma once

namespace app {

// Registers "dump-models FILE": the run-time models of the game as one JSON object (House,
// UserState, HiddenObjects, Mission), as they are at that frame.
void RegisterModelCommands();

}  // namespace app
