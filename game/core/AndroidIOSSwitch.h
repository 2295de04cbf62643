#pragma once
// AndroidIOSSwitch: on its first frame shows the objects meant for this platform and hides
// those of the other one. Desktop builds count as Android: `iOSOnly` objects are switched off,
// `androidOnly` objects on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AndroidIOSSwitch : public engine::Component {
public:
    // Objects shown on Android (and desktop) only.
    std::vector<engine::Ref<engine::Object>> androidOnly;
    // Objects shown on iOS only.
    std::vector<engine::Ref<engine::Object>> iOSOnly;

    void Start() override;
};
