#pragma once

namespace content {

// SceneNames::PERSISTENT_UI: the interface that stays loaded for the whole run, in front of every
// other canvas: the transition curtain (a full-screen mint picture with the animated badge), hidden
// at start.
void RegisterPersistentUIScene();

}  // namespace content
