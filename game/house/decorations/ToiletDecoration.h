#pragma once
// ToiletDecoration: a tap flushes the toilet: a fountain shoots up (now and then with a rubber
// duck in it) and the flush gurgles.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class ToiletDecoration : public engine::Component {
public:
    static constexpr int TRACK = 0;
    // The fountain's skeleton, with "blast" and "blast-duck".
    engine::Ref<engine::SkeletonAnimation> fountainAnimation;

    // A tap: one of the two blasts, chosen with equal chance, and the flush.
    void OnTouch();

    int flushes() const { return _flushes; }

    const char* TypeName() const override { return "ToiletDecoration"; }
    // "flushes=2".
    std::string DebugText() const override { return "flushes=" + std::to_string(_flushes); }

private:
    int _flushes = 0;
};
