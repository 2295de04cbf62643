#pragma once
// MouseDecoration: a mouse that now and then peeks out of its hole. On some visits it appears
// once, a while after the room is shown, plays a few of its gestures and disappears again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

class MouseDecoration : public engine::Component {
public:
    static constexpr int TRACK = 0;
    // Percent chance that the mouse shows on a visit.
    static constexpr int PROBABILITY = 30;
    // Whole seconds before it shows: APPEAR_MIN up to but excluding APPEAR_MAX.
    static constexpr int APPEAR_MIN = 5;
    static constexpr int APPEAR_MAX = 60;

    // The mouse's skeleton, with "appear", "wait", "idle", "blink" and "action".
    engine::Ref<engine::SkeletonAnimation> mouseAnimation;

    // Whether it shows on this visit, and the wait before it does (seconds; 0 when it does not).
    bool willAppear() const { return _willAppear; }
    int appearDelay() const { return _appearDelay; }
    bool appeared() const { return _appeared; }

    void Start() override;
    const char* TypeName() const override { return "MouseDecoration"; }
    // "hidden", "waiting 12s" or "appeared".
    std::string DebugText() const override;

private:
    engine::Routine AppearAfter(int seconds);

    bool _willAppear = false;
    bool _appeared = false;
    int _appearDelay = 0;
};
