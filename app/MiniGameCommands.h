#pragma once
// The mini-games played by the driver as a child plays them, with real taps:
//   whack KIND [SECONDS]
//               in whack-a-mole, waits up to SECONDS (default 5) until a figure of KIND
//               ("germ" or "toothbrush") stands up out of its hole, and taps it; fails when none
//               stands up in time or the tap does not count as a hit.

namespace app {

// Registers "whack" with the script runner.
void RegisterMiniGameCommands();

}  // namespace app
