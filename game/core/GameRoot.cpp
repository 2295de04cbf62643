/*
 * Creates the game context when the root object awakes and destroys it with that object.
 */
#include "game/core/GameRoot.h"

#include "engine/platform/Platform.h"
#include "game/core/GameContext.h"

// Defined here, where GameContext is a complete type, as the unique_ptr member needs to delete it.
GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

void GameRoot::Awake() {
    engine::Platform::SetTargetFrameRate(TARGET_FRAME_RATE);
    _context = std::make_unique<GameContext>(object());
}

void GameRoot::OnDestroy() { _context.reset(); }
