/*
 * Adds the command that saves the screen to a file; with the captureSync option on, the driver's
 * SyncCapture gets the same path, but only after the save has succeeded.
 */
#include "app/RenderCommands.h"

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/frame/Graphics.h"

namespace app {

void RegisterRenderCommands() {
    Script::RegisterCommand("screenshot", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::Graphics* g = d.graphics();
        if (!g) return "screenshot needs a display";
        if (!g->SaveScreenshot(l.args[0])) return "cannot write screenshot '" + l.args[0] + "'";
        if (d.options().captureSync) d.SyncCapture(l.args[0]);
        return {};
    });
}

}  // namespace app
