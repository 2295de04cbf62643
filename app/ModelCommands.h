#pragma once

namespace app {

// Registers "dump-models FILE": the run-time models of the game as one JSON object (House,
// UserState, HiddenObjects, Mission, and on the drawing board Drawing: the colour and width of new
// strokes, `distance`, the live links (finger, stroke) and each stroke's points, colour and
// width), as they are at that frame; and "launch-vehicle VEHICLE"
// (development): the alarm accepted for that vehicle, so the house sends it out; and
// "force-mission SCENE_ID[:LOCATION_ID]" / "force-mission off" (development): the mission
// choices from then on take that scene and destination (ForcedMission), or the normal rules.
void RegisterModelCommands();

}  // namespace app
