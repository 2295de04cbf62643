/*
 * Each draw ignores the one before, so the same picture can come up twice in a row.
 */
#include "game/house/decorations/ScreensDecoration.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void ScreensDecoration::ShowRandomPattern() {
    if (sprites.empty()) return;
    _shown = engine::Random::Shared().Range(0, static_cast<int>(sprites.size()));
    if (engine::SpriteRenderer* renderer = image.Get()) renderer->sprite = sprites[_shown];
}
