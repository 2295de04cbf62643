#pragma once

namespace content {

// "03_VosselIntro": the logo intro that leads to the home screen.
void RegisterIntroScene();

}  // namespace content
