#pragma once
// The tutorial house "Tutorial_House": the reception with the op room above it and the ambulance
// parked beside them, built from the house's layout; the camera nodes of the intro flight and
// the hints come from data/scenes/Tutorial_House.json.

namespace content {

void RegisterTutorialHouseScene();

}  // namespace content
