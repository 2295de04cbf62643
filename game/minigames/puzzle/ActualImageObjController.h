#pragma once
// ActualImageObjController: on the finished picture. A finger that comes down on it drags it
// about (its depth kept), holding it where it took hold rather than jumping its centre to the
// finger; a finger already down when the picture appears does not move it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ActualImageObjController : public engine::Component {
public:
    bool dragging() const { return _fingerId >= 0; }

    void Update(float dt) override;
    const char* TypeName() const override { return "ActualImageObjController"; }

private:
    int _fingerId = -1;
    engine::Vec2 _grabOffset;
};
