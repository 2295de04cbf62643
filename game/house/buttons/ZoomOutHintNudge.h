#pragma once
// ZoomOutHintNudge: nudges the zoom-out hint's hand up towards the button and back, again and
// again.

#include "engine/core/Component.h"

class ZoomOutHintNudge : public engine::Component {
public:
    void OnEnable() override;
    const char* TypeName() const override { return "ZoomOutHintNudge"; }
};
