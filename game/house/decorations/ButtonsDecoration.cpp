/*
 * Lights one randomly drawn lamp and switches the others off; the same lamp can be drawn twice
 * running.
 */
#include "game/house/decorations/ButtonsDecoration.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

void ButtonsDecoration::ShowRandomPattern() {
    if (items.empty()) return;
    _lit = engine::Random::Shared().Range(0, static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        if (engine::Object* item = items[i].Get()) item->SetActive(static_cast<int>(i) == _lit);
}
