/*
 * Turns a layer name into its drawing rank by searching one fixed list whose order is the drawing
 * order.
 */
#include "engine/render/SortingLayer.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& SortingLayer::Names() {
    static const std::vector<std::string> names{"Background", "Far", "Default", "Characters", "Foreground", "Effects", "UI", "Overlay"};
    return names;
}

int SortingLayer::IndexOf(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // std::less<> lets the set be searched by string_view, without building a string.
    static std::set<std::string, std::less<>> warned;
    if (!warned.count(name)) {
        warned.emplace(name);
        Log::Warning("[SortingLayer::IndexOf] Unknown sorting layer '{0}', drawing it as Default", name);
    }
    // The index of "Default" in Names(); reordering the list must change it too.
    return 2;
}

}  // namespace engine
