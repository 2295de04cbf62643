#pragma once
// Text dump of the loaded scenes: every object with its path, active flags and components.

#include <string>

namespace engine {

class SceneManager;

// One line per scene ("scene NAME") and per object, indented by depth:
//   "  Root/Child active=True self=True components=[engine::Camera] text=\"...\""
// `text` lists what the components' DebugText returns, when any does.
std::string DumpTree(const SceneManager& scenes);

}  // namespace engine
