#pragma once
// Registers every scene builder and template of the game with the runtime.

namespace content {

void RegisterContent();

}  // namespace content
