#pragma once

namespace content {

// Registers the drawing board "Drawing" (layout in data/scenes/Drawing.json), built on the
// mini-game frame, and its stroke template "Prefabs/Drawing/Stroke".
void RegisterDrawingScene();

}  // namespace content
