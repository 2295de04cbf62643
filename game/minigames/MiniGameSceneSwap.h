#pragma once
// The one scene swap of the mini-game frame: into a mini-game from the house and back.

#include <string>

// Starts loading `load` additively, then starts unloading `unload`; once that is unloaded the
// pictures and sounds no loaded scene uses any more are released. A scene that cannot be
// loaded (it has no builder, or there are no scenes to load into) changes nothing: false.
bool SwapMiniGameScenes(const std::string& load, const std::string& unload);
