/*
 * Turns a truck state into motion in one of two ways, chosen in SetState by whether
 * skeletonAnimation is set. A skeleton gets the state's named animation, looping for the three
 * driving states. Without one, AnimateParts stops the earlier tweens, levels the body and starts
 * the tweens of the new state. State and animation name are recorded on both paths, so the getters
 * and the debug text work the same way for either.
 */
#include "game/house/vehicles/TruckSpineController.h"

#include "engine/core/Object.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

RH_ENUM_DEFINE_NAMED(TruckSpineController::State, "TruckSpineController.State", TRUCK_SPINE_STATE_VALUES)

namespace {
// How far (degrees) and how often (seconds a swing) the body rocks on its springs.
constexpr float ROCK_REGULAR = 1.2f, ROCK_REGULAR_PERIOD = 0.45f;
constexpr float ROCK_FAST = 2.0f, ROCK_FAST_PERIOD = 0.22f;
// The nose dips this far when braking hard.
constexpr float BRAKE_DIP = 4.0f, BRAKE_DIP_DURATION = 0.8f;
// Seconds of one flash of the siren lights.
constexpr float SIREN_FLASH = 0.18f;
}  // namespace

// StopHard and StandDriver share "stand-driver", so a state cannot be told from its animation
// name. The return after the switch covers values outside the enum.
const char* TruckSpineController::AnimationName(State state) {
    switch (state) {
        case State::None: return "";
        case State::DriveWithWheels: return "drive-driver";
        case State::DriveNormal: return "drive-regular";
        case State::DriveFast: return "drive-fast";
        case State::IdleOpen: return "stand-open";
        case State::HopIn: return "hop-in";
        case State::HopInBig: return "hop-in-driver";
        case State::StopHard: return "stand-driver";
        case State::HopOff: return "hop-off";
        case State::HopOffBoss: return "hop-off-boss";
        case State::StandDriver: return "stand-driver";
        case State::WaitDriver: return "wait-driver";
    }
    return "";
}

bool TruckSpineController::Loops(State state) {
    return state == State::DriveWithWheels || state == State::DriveNormal || state == State::DriveFast;
}

// Runs before new tweens start, because the rocking and flashing loops never end by themselves.
// The body is levelled here, but the lights keep the scale at which their flash stopped.
void TruckSpineController::KillAnimation() {
    _bodyTween.Kill();
    _sirenTween.Kill();
    if (engine::Object* b = body.Get()) b->transform.SetLocalEulerAngles({0, 0, 0});
    if (engine::Object* s = sirenLights.Get()) s->SetActive(false);
}

void TruckSpineController::SetState(State state) {
    _state = state;
    _animation = AnimationName(state);
    // A set skeleton ends the call here even when it is not valid yet: the name is recorded,
    // nothing plays and the parts stay untouched.
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        if (state != State::None && skeleton->valid())
            skeleton->state().SetAnimation(SPINE_DEFAULT_TRACK, _animation, Loops(state));
        return;
    }
    AnimateParts(state);
}

void TruckSpineController::SetSkin(const CharacterSkinData& /*skinData*/) {
    _state = State::None;
    _animation.clear();
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    // The mirroring belongs to where the truck is parked, not to its look.
    const bool flip = skeleton->flipX();
    skeleton->Initialize();
    skeleton->SetFlipX(flip);
}

void TruckSpineController::AnimateParts(State state) {
    KillAnimation();
    engine::Object* b = body.Get();
    // Without a body the lights do not flash either, since they are started further down.
    if (!b) return;
    switch (state) {
        case State::DriveWithWheels:
        case State::DriveNormal:
            // Starting at one end lets the yoyo swing evenly about level: from -1.2 to 1.2 degrees
            // in 0.45 s and back in another 0.45 s, so a full rock takes 0.9 s.
            b->transform.SetLocalEulerAngles({0, 0, -ROCK_REGULAR});
            _bodyTween = engine::Tweens::RotateZ(b, ROCK_REGULAR, ROCK_REGULAR_PERIOD).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case State::DriveFast:
            b->transform.SetLocalEulerAngles({0, 0, -ROCK_FAST});
            _bodyTween = engine::Tweens::RotateZ(b, ROCK_FAST, ROCK_FAST_PERIOD).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
            if (engine::Object* s = sirenLights.Get()) {
                s->SetActive(true);
                // Restores full size, since an earlier flash may have been stopped part way. The
                // loop then shrinks the lights to 0.55 and back, 0.36 s for both ways.
                s->transform.SetLocalScale({1, 1, 1});
                _sirenTween = engine::Tweens::Scale(s, 0.55f, SIREN_FLASH).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
            }
            break;
        case State::StopHard:
        case State::StandDriver:
            // The truck drives to the left: its nose dips forwards (anticlockwise), then settles.
            _bodyTween = engine::Tweens::PunchRotation(b, {0, 0, BRAKE_DIP}, BRAKE_DIP_DURATION, 3, 0.5f);
            break;
        // The remaining states have no movement for the parts: the body stays level and the lights
        // off, as KillAnimation left them.
        default: break;
    }
}

std::string TruckSpineController::DebugText() const {
    return "state=" + EnumName(_state) + " animation=" + (_animation.empty() ? "none" : _animation);
}
