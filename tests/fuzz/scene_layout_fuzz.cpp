// Fuzzes reading scene layout files: any bytes as data/scenes/<scene>.json, then the lookups a
// scene builder makes, walked over every object and list of the file.
#include <cstdint>
#include <string>

#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"

namespace {

// The field names of the shipped layouts.
const char* const FIELDS[] = {"anchor", "art", "at", "background", "camera", "caret", "closeButton", "cross", "debugControls", "dropdown",
                              "fontSize", "home", "icon", "itemFontSize", "itemHeight", "label", "languageRow", "layer", "loadingSign",
                              "logo", "name", "off", "on", "order", "panel", "picture", "pivot", "planes", "playButton", "position",
                              "preserveAspect", "resetButton", "resetHint", "restY", "scrollDown", "scrollUp", "settings", "settingsButton",
                              "size", "skipButton", "soundRow", "startingOffset", "title", "toggle"};

// Asks every kind of lookup of each field name, then walks into the objects and lists found.
void Walk(const content::LayoutNode& node, int depth) {
    if (!node.IsObject() || depth > content::SceneLayout::MAX_DEPTH) return;
    for (const char* field : FIELDS) {
        if (!node.Has(field)) continue;
        node.Float(field, 0);
        node.RequiredFloat(field, 0);
        node.Int(field, 0);
        node.Bool(field, false);
        node.String(field, "");
        node.Vec2(field, {});
        node.Vec3(field, {});
        node.Color(field, {});
        node.Strings(field);
        Walk(node.Child(field), depth + 1);
        for (const content::LayoutNode& element : node.List(field)) Walk(element, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    content::SceneLayout layout = content::SceneLayout::Parse(std::string(reinterpret_cast<const char*>(data), size), "data/scenes/Fuzz.json");
    Walk(layout.Root(), 0);
    return 0;
}
