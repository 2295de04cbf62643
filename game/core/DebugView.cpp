/*
 * Deletes all shared preferences, then saves at once so the deletion does not wait for a later
 * save.
 */
#include "game/core/DebugView.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

void DebugView::ClearPreferences() {
    engine::Preferences::Shared().DeleteAll();
    engine::Preferences::Shared().Save();
    engine::Log::Info("[DebugView::ClearPreferences] Cleared all preferences");
}
