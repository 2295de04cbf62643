#pragma once

namespace content {

// "01_Init": the first scene, which lives for the whole run.
void RegisterInitScene();

}  // namespace content
