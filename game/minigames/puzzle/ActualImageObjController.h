#pragma once
// ActualImageObjController: on the finished picture; while the finger is down on it, the picture
// follows the finger (its depth kept).

#include "engine/core/Component.h"

class ActualImageObjController : public engine::Component {
public:
    void Update(float dt) override;
    const char* TypeName() const override { return "ActualImageObjController"; }
};
