#pragma once

namespace content {

// "Memory": the lab's endless match-three on a petri dish. Red and white cells, yellow drops and
// blue germs are swapped into lines. The gem template is "Prefabs/Minigames/Gem". Layout:
// data/scenes/Memory.json.
void RegisterMemoryScene();

}  // namespace content
