#pragma once
// The house "05_House": three columns of rooms in one building with ground, roofs and the sky
// behind, the camera with its nodes, the room touch areas, the radio, the vehicles and the
// house's corner buttons. Positions, sizes and pictures come from data/scenes/05_House.json.

namespace content {

void RegisterHouseScene();

}  // namespace content
