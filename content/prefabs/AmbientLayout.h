#pragma once
// The ambient things of a scene as layout data: a layout object lists them under "ambient", one
// object a thing on a rig, and BuildAmbient makes each with the ambient helpers of
// game/house/ambient, named "<prefix>_<n>" from 1 in list order. Positions are world units from
// the parent, sounds AudioId names, pairs {"animation": name, "sound": AudioId name} (either may
// be left out).
//
//   {"rig": "ambient_plant", "at": [-7.2, -3.9], "scale": 1.0, "flipX": false, "order": 4,
//    "idle": {"animation": "idle"},
//    "extras": [{"animation": "stretch", "sound": "AmbientPlantRustle"}], "timeMin": 6, "timeMax": 12,
//    "reactions": [{"group": [{"animation": "wiggle", "sound": "AmbientPlantRustle"}]},
//                  {"group": [{"animation": "bloom", "sound": "AmbientPlantPop"}]}],
//    "touchSize": [1.6, 2.2], "touchOffset": [0, 1.1]}
//
// What an entry becomes (fields beside "rig", "at", "scale", "flipX", "layer" (default
// "Default": behind the staff, who take the taps on them), "order", "touchSize" and "touchOffset" (default: the area's lower edge at "at")):
//   "reactions"        IdlePlusTouchAnimation: idles with "extras" and answers a touch with one
//                      pair of each group in turn
//   "extras" alone     SpineIdleAnimationController, started at once ("idle"'s sound loops)
//   "touches"          TouchAnimationTrigger: a touch plays one of these pairs
//   "cycleAnimations"  CycleThroughSpineAnimationsController: a touch shows the next animation
//                      (the first is shown from the start)
//   "cycleLoops"       CycleThroughAudioLoopsController: a touch plays the next loop
//   "water"            ToggleParticleSystem on a child "Water" ("preset" of ParticlePresets.json,
//                      "at"): a touch turns the water on or off
//   "skins"            skin names the rig is dressed in (a character rig's person and job)
//   "colours"          SpineOverrideMaterials: a list of atlases, each {"original": [pictures],
//                      "override": [pictures]} (art paths with ".svg")
// Without "reactions" and "extras" the rig plays "idle" looped. A missing rig or an unknown
// sound is logged as an error naming the file and the entry; an entry without a rig is skipped.
//
// "backgroundAudio" lists BackgroundAudio objects: {"name", "sounds": [AudioId names],
// "minWaitingTime" (5), "maxWaitingTime" (10)}.

#include <string>

namespace engine {
class Object;
}

namespace content {

class LayoutNode;

// Builds every entry of `node.List("ambient")` under `parent`, named "<prefix>_<n>".
void BuildAmbient(engine::Object& parent, const std::string& prefix, const LayoutNode& node);
// Builds every entry of `node.List("backgroundAudio")` under `parent`.
void BuildBackgroundAudio(engine::Object& parent, const LayoutNode& node);
// Builds every entry of `node.List("clouds")` under `parent`: a picture crossing the sky again
// and again from a random point of its `start` area (`centre`, `size`) with CloudMover;
// `name`, `picture` (default "house/sky/cloud"), `scale`, `flipX`, `layer` ("Background"), `order` (1),
// `sharedRandom` (true: its draws come from the shared generator, false: the ambient one's).
void BuildClouds(engine::Object& parent, const LayoutNode& node, const char* field = "clouds");

}  // namespace content
