/*
 * Starts the ambulance's departure and splits it into two routines that run side by side. DriveOut
 * waits for the driver's hop and for the hall door before it moves the truck, while ReportStarted
 * only counts time and then calls back. With the door open in time, the truck moves at 0.5 s and
 * the report comes at 4 s, with 1.5 s of the drive left.
 */
#include "game/house/vehicles/HouseTruckController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/house/characters/DriverCharacterController.h"
#include "game/house/vehicles/TruckDoorDecoration.h"
#include "game/house/vehicles/TruckSpineController.h"
#include "game/house/vehicles/VehicleIdleTouchDecoration.h"
#include "mvc/Context.h"

namespace {
void PlayEffect(AudioId id) {
    // The service is looked up on each call; when there is none, the effect is skipped.
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(id);
}
}  // namespace

void HouseTruckController::PreventIdle() {
    if (VehicleIdleTouchDecoration* idle = idleTouchDecoration.Get()) idle->Lock();
}

void HouseTruckController::CharacterEnters() {
    if (TruckSpineController* spine = spineController.Get()) spine->SetState(TruckSpineController::State::HopIn);
}

void HouseTruckController::DriverEnters() {
    if (TruckSpineController* spine = spineController.Get()) spine->SetState(TruckSpineController::State::HopInBig);
}

void HouseTruckController::SetSkin(const CharacterSkinData& skinData) {
    if (TruckSpineController* spine = spineController.Get()) spine->SetSkin(skinData);
}

void HouseTruckController::StartVehicle(std::function<void()> onStarted) {
    _departure = Departure::Boarding;
    PreventIdle();
    PlayEffect(AudioId::TruckAccelerate);
    // Asked to open before the driver hops in, so the door uses the boarding time to roll up.
    if (TruckDoorDecoration* hallDoor = door.Get()) hallDoor->OpenForDeparture();
    if (DriverCharacterController* d = driver.Get()) {
        d->EnterVehicle(driverSeat.Get(), BOARDING_DURATION);
        DriverEnters();
    }
    StartRoutine(DriveOut());
    StartRoutine(ReportStarted(std::move(onStarted)));
}

engine::Routine HouseTruckController::DriveOut() {
    // This wait runs without a driver too, so the truck's earliest start is the same either way.
    co_await engine::WaitSeconds(BOARDING_DURATION);
    // A door that was rolling down when the alarm came finishes, then rolls up again.
    while (TruckDoorDecoration* hallDoor = door.Get()) {
        // The door is fetched again each frame, so a door that is absent or disappears ends the
        // wait instead of blocking the truck.
        if (hallDoor->state() == TruckDoorDecoration::State::Open) break;
        // The request is repeated each frame until the door is open, so one made while it was
        // still closing isn't the last.
        hallDoor->OpenForDeparture();
        co_await engine::NextFrame();
    }
    _departure = Departure::Leaving;
    engine::Object* truck = truckContainer.Get();
    engine::Object* target = offScreenPosition.Get();
    if (truck && target)
        engine::Tweens::MoveX(truck, target->transform.position().x, MOVEMENT_DURATION).SetEase(engine::Ease::InQuad);
    // The wheels start turning only here, together with the move, once the hop and the door are
    // done.
    if (TruckSpineController* spine = spineController.Get()) spine->SetState(TruckSpineController::State::DriveWithWheels);
    engine::Log::Info("STARTING VEHICLE");
    PlayEffect(AudioId::TruckDriving);
}

engine::Routine HouseTruckController::ReportStarted(std::function<void()> onStarted) {
    co_await engine::WaitSeconds(REPORT_WAIT);
    // By the end of this second wait a truck that left at 0.5 s has driven 3.5 of its 5 s, which
    // with InQuad is 0.7 * 0.7 = 49 % of the way.
    co_await engine::WaitSeconds(REPORT_WAIT);
    _departure = Departure::Gone;
    if (onStarted) onStarted();
}
