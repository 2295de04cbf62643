#pragma once

namespace content {

// SceneNames::Init: the first scene, which lives for the whole run.
void RegisterInitScene();

// Development runs (the driver's --debug) get a small control in SceneNames::Init that clears the
// preferences; set before the scene is loaded. Off by default.
void SetDebugControls(bool shown);
bool DebugControlsShown();

}  // namespace content
