#pragma once

namespace content {

// "02_PersistentUI": the interface that stays loaded for the whole run, in front of every other
// canvas: the transition curtain (a full-screen mint picture with the animated badge), hidden
// at start.
void RegisterPersistentUIScene();

}  // namespace content
