/*
 * Suggests a turning rotor by squeezing its width to 0.12 and back with a yoyo tween whose pace
 * depends on the state. SetState picks the animation name, the pace and the number of half-turns,
 * and Spin replaces the running tween. Start and Land run for a limited time and then hand over to
 * an endless spin; _state keeps the requested value while _animation moves on.
 */
#include "game/house/HeliSpineController.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

RH_ENUM_DEFINE_NAMED(HeliSpineController::State, "HeliSpineController.State", HELI_SPINE_STATE_VALUES)

namespace {
// Seconds of one half-turn of the rotor at full speed, while slowing and at idle.
constexpr float FAST_HALF_TURN = 0.06f;
constexpr float SLOW_HALF_TURN = 0.16f;
constexpr float IDLE_HALF_TURN = 0.45f;
}  // namespace

void HeliSpineController::Spin(const char* animation, float halfTurn, int loops, const char* then) {
    _animation = animation;
    _rotorTween.Kill();
    engine::Object* r = rotor.Get();
    if (!r) return;
    // Back to full width first: a tween stopped halfway would otherwise leave a narrower rotor as
    // the start value of the next swing.
    r->transform.SetLocalScale({1, 1, 1});
    _rotorTween = engine::Tweens::ScaleX(r, 0.12f, halfTurn).SetEase(engine::Ease::InOutSine).SetLoops(loops, engine::LoopType::Yoyo);
    if (!then) return;
    // The completion handler keeps its own copy of the name, so it does not depend on the caller's
    // pointer later.
    std::string next = then;
    _rotorTween.OnComplete([this, next] {
        if (next == "fly") Spin("fly", FAST_HALF_TURN, -1);
        else Spin("stand-pilot", IDLE_HALF_TURN, -1);
    });
}

void HeliSpineController::SetState(State state) {
    _state = state;
    switch (state) {
        case State::None:
            _animation.clear();
            _rotorTween.Kill();
            break;
        case State::Fly: Spin("fly", FAST_HALF_TURN, -1); break;
        // Rounds the duration to whole squeeze-and-return pairs of 0.12 s, so the count is even
        // and the rotor ends at full width. A duration of 1.2 s would give 10 pairs, or 20 loops.
        case State::Start: Spin("start", FAST_HALF_TURN, 2 * static_cast<int>(std::lround(START_DURATION / (2 * FAST_HALF_TURN))), "fly"); break;
        case State::Land: Spin("landing", SLOW_HALF_TURN, 2 * static_cast<int>(std::lround(LANDING_DURATION / (2 * SLOW_HALF_TURN))), "stand-pilot"); break;
        // Two loops make one squeeze and return, 0.9 s in all, after which the rotor rests.
        case State::HopIn: Spin("hop-in", IDLE_HALF_TURN, 2); break;
        case State::HopInPilot: Spin("hop-in-pilot", IDLE_HALF_TURN, 2); break;
        case State::Stand: Spin("stand", IDLE_HALF_TURN, 2); break;
        case State::StandPilot: Spin("stand-pilot", IDLE_HALF_TURN, 2); break;
    }
}

std::string HeliSpineController::DebugText() const { return std::string("animation=") + (_animation.empty() ? "none" : _animation); }
