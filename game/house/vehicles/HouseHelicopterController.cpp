/*
 * Builds the whole take-off as one tween sequence, with the pilot's hop and the rotor's start
 * placed inside its first interval. StartVehicle moves the departure from Boarding through Leaving
 * to Gone, the last two from callbacks in the sequence. Missing scene objects are replaced by
 * intervals of the same length, so the report keeps its time.
 */
#include "game/house/vehicles/HouseHelicopterController.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/characters/DriverCharacterController.h"
#include "game/house/vehicles/HeliSpineController.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"
#include "mvc/Context.h"

void HouseHelicopterController::PreventIdle() {
    if (VehicleIdleTouchDecoration* idle = idleTouchDecoration.Get()) idle->Lock();
}

void HouseHelicopterController::CharacterEnters() {
    if (HeliSpineController* spine = spineController.Get()) spine->SetState(HeliSpineController::State::HopIn);
}

void HouseHelicopterController::DriverEnters() {
    if (HeliSpineController* spine = spineController.Get()) spine->SetState(HeliSpineController::State::HopInPilot);
}

void HouseHelicopterController::StartVehicle(std::function<void()> onStarted) {
    _departure = Departure::Boarding;
    PreventIdle();
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::HelicopterTakeOff);
    float startAt = 0;
    if (DriverCharacterController* pilot = driver.Get()) {
        pilot->EnterVehicle(driverSeat.Get(), BOARDING_DURATION);
        DriverEnters();
        // With a pilot the rotor waits 0.5 s, because the Start state would replace his hop-in
        // animation. Without one, startAt stays 0 and the rotor starts at once.
        startAt = BOARDING_DURATION;
    }
    // The lambda copies this Ref and looks the controller up when it runs, since the sequence may
    // call it later.
    engine::Ref<HeliSpineController> spine = spineController;
    auto start = [spine] {
        if (HeliSpineController* s = spine.Get()) s->SetState(HeliSpineController::State::Start);
    };
    if (startAt <= 0) start();

    engine::Object* heli = container.Get();
    CharacterMovementPosition* up = heliUp.Get();
    CharacterMovementPosition* out = heliOut.Get();
    // An earlier flight has to stop first, or two sequences would move the same container.
    if (_flight.IsActive()) _flight.Kill(false);
    _flight = engine::Tweens::CreateSequence();
    // This interval sets where the lift begins. The callbacks inserted at 0.5 s and 2 s lie within
    // it and don't push the lift back, so it runs from 2 to 3.5 s and the flight out from 3.5 to
    // 5.5 s.
    _flight.AppendInterval(SPIN_UP);
    if (startAt > 0) _flight.InsertCallback(startAt, start);
    _flight.InsertCallback(SPIN_UP, [this] {
        _departure = Departure::Leaving;
        if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::HelicopterAccelerate);
    });
    if (heli && up) _flight.Append(engine::Tweens::MoveY(heli, up->y(), LIFT));
    else _flight.AppendInterval(LIFT);
    if (heli && out) {
        _flight.Append(engine::Tweens::MoveX(heli, out->x(), FLY_OUT).SetEase(engine::Ease::Linear));
        // Joined to the move along x, not appended: both run together, and with equal linear
        // easing the path is a straight line.
        _flight.Join(engine::Tweens::MoveY(heli, out->y(), FLY_OUT).SetEase(engine::Ease::Linear));
    } else {
        _flight.AppendInterval(FLY_OUT);
    }
    _flight.AppendCallback([this, onStarted = std::move(onStarted)] {
        // Set before the callback, so code run by onStarted already finds the helicopter gone.
        _departure = Departure::Gone;
        if (onStarted) onStarted();
    });
    _flight.SetTarget(this);
}
