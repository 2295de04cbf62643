#pragma once

namespace content {

// SceneNames::VosselIntro: the logo intro that leads to the home screen.
void RegisterIntroScene();

}  // namespace content
