#pragma once

namespace content {

// "MissionEnd": the end screen of a mission over a sunny field where the ambulance has arrived
// and its crew cheers. The scene plays the part of a mission scene: it uncovers the screen when
// it starts and dispatches MISSION_FINISHED a moment later, so the celebration, the continue
// button and the return to "05_House" can be seen and tried on their own. A development scene.
void RegisterMissionEndScene();

}  // namespace content
