#pragma once

namespace content {

// "SortTheThings": the pharmacy's sorting game. Pills, capsules, tablets and soft gels lie in a
// heap on the counter; the child sorts each into the jar or box of its colour against the clock.
// The item template is "Prefabs/Minigames/SortItem". Layout: data/scenes/SortTheThings.json.
void RegisterSortTheThingsScene();

}  // namespace content
