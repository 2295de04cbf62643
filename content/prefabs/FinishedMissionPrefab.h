#pragma once
// The end screen of a mission scene: a mission scene's builder puts it last in its canvas, so
// that it shows over everything else there once MISSION_FINISHED comes.
//
//   engine::Object* canvas = scene.CreateRoot("MissionCanvas");
//   canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
//   ...                                            // the scene's own buttons
//   content::BuildFinishedMission(*canvas);        // "FinishedMission"
//
// Its look comes from data/scenes/FinishedMission.json: the glow and sun rays behind a smiling
// trophy, three stars, a ribbon, sparkles, the continue button "ContinueButton" (its touch area
// there from the start, its picture "Picture" popping up in it), the success
// jingle and the confetti (a rain from the top and two cannons in the bottom corners).

namespace engine {
class Object;
}

namespace content {

// The template path of the end screen.
constexpr const char* FINISHED_MISSION_TEMPLATE = "Prefabs/FinishedMission";

// Registers FINISHED_MISSION_TEMPLATE.
void RegisterFinishedMission();
// Makes "FinishedMission" stretched over `canvas` as its last child: a FinishedMissionView with
// its "Content" and "Confetti", both hidden until the view shows them. Answers the new object.
engine::Object* BuildFinishedMission(engine::Object& canvas);

}  // namespace content
