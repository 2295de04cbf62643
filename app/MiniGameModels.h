#pragma once
// The state of the mini-game on screen for dump-models: the sorting game's things, score and
// clock; the match-three's board.

#include <nlohmann/json_fwd.hpp>

namespace app {

// Adds "SortTheThings" and "GemView" to `out` when their scenes are loaded.
void AddMiniGameModels(nlohmann::json& out);

}  // namespace app
