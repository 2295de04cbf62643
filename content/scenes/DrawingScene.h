#pragma once

namespace content {

// Registers the drawing board "Drawing" (layout in data/scenes/Drawing.json) and its stroke
// template "Prefabs/Drawing/Stroke".
void RegisterDrawingScene();

}  // namespace content
