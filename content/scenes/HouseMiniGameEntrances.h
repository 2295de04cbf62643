#pragma once
// The house's mini-game entrances: one object per entry of "miniGameEntrances" in
// data/scenes/05_House.json, in the content of its room (see data/scenes/README.md).

#include <map>
#include <string>

namespace engine {
class Object;
}

namespace content {

class LayoutNode;

// Builds every entrance of `layout` in its room's content (`roomContents`: room id -> content).
// A house built in part (`partial`) skips the entrances of the rooms it leaves out; the whole
// house reports an entrance whose room it does not have.
void BuildMiniGameEntrances(const LayoutNode& layout, const std::map<std::string, engine::Object*>& roomContents, bool partial);

}  // namespace content
