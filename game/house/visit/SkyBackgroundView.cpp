/*
 * Activates the sky containers with the chosen id, deactivates the others and remembers the id for
 * activeSky and the debug text.
 */
#include "game/house/visit/SkyBackgroundView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

void SkyBackgroundView::SetUp(SkyBackgroundId id) {
    bool known = std::any_of(backgrounds.begin(), backgrounds.end(), [id](const Background& b) { return b.id == id; });
    if (!known) {
        engine::Log::Warning("[SkyBackgroundView::SetUp] Failed to find background for id={0} -> using default", id);
        // With no backgrounds there is no default to take, as front() needs a non-empty vector;
        // _active then keeps its earlier value.
        if (backgrounds.empty()) return;
        id = backgrounds.front().id;
    }
    for (const Background& background : backgrounds)
        if (engine::Object* container = background.container.Get()) container->SetActive(background.id == id);
    _active = id;
}

std::string SkyBackgroundView::DebugText() const { return "sky=" + EnumName(_active); }
