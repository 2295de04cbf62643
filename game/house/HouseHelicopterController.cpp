/*
 * Flies the helicopter out as one tween sequence: 2 s of spin-up, a lift until 3.5 s, the flight
 * out until 5.5 s, then the callback. The rotor turns in a tween of its own.
 */
#include "game/house/HouseHelicopterController.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

namespace {
// Seconds of the rotor spinning up, of the lift and of the flight out.
constexpr float SPIN_UP = 2.0f;
constexpr float LIFT = 1.5f;
constexpr float FLY_OUT = 2.0f;
}  // namespace

void HouseHelicopterController::StartVehicle(std::function<void()> onStarted) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::HelicopterTakeOff);
    engine::Object* heli = container.Get();
    engine::Object* up = heliUp.Get();
    engine::Object* out = heliOut.Get();
    if (engine::Object* blades = rotor.Get())
        engine::Tweens::ScaleX(blades, 0.15f, 0.08f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
    engine::Sequence flight = engine::Tweens::CreateSequence();
    flight.AppendInterval(SPIN_UP);
    if (heli && up) flight.Append(engine::Tweens::MoveY(heli, up->transform.position().y, LIFT));
    else flight.AppendInterval(LIFT);
    if (heli && out) {
        flight.Append(engine::Tweens::MoveX(heli, out->transform.position().x, FLY_OUT).SetEase(engine::Ease::Linear));
        // Joined to the move in x; both are linear and equally long, which makes the path a
        // straight line.
        flight.Join(engine::Tweens::MoveY(heli, out->transform.position().y, FLY_OUT).SetEase(engine::Ease::Linear));
    } else {
        flight.AppendInterval(FLY_OUT);
    }
    flight.AppendCallback([onStarted = std::move(onStarted)] {
        if (onStarted) onStarted();
    });
    flight.SetTarget(this);
}
