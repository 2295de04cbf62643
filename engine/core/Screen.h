#pragma once
// Screen: the size of the current runtime's screen in pixels (both sides one pixel or more).

namespace engine::Screen {

int width();
int height();

}  // namespace engine::Screen
