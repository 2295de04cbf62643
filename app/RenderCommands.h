#pragma once

namespace app {

// Registers the drawing commands of driver scripts: "screenshot FILE" (a PNG of what is on
// screen, drawn at that moment).
void RegisterRenderCommands();

}  // namespace app
