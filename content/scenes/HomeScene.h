#pragma once
// The home screen SceneNames::Home: the layered hospital background, the play and settings buttons,
// the settings screen and the parental gate in front of it.

namespace content {

void RegisterHomeScene();

}  // namespace content
