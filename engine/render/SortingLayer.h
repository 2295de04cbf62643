#pragma once
// Sorting layers: named bands drawn in a fixed order, back to front:
//   "Background", "Far", "Default", "Characters", "Foreground", "Effects", "UI", "Overlay"
// Within a layer, renderers draw by order in layer, then far to near by world z (larger z is
// farther from the camera), then in the order they were enabled.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The layer names, back to front.
    static const std::vector<std::string>& Names();
    // The position of a layer in Names(); an unknown name logs a warning once and counts as "Default".
    static int IndexOf(std::string_view name);
};

}  // namespace engine
