#pragma once

namespace content {

// SceneNames::SHOWCASE: one screen that shows every drawing and interface feature of the runtime
// (sprites in sorting layers, SVG art, texts in the 13 languages, a mesh, lines, a trail,
// particles and each interface control).
void RegisterShowcaseScene();

}  // namespace content
