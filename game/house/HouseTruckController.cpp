/*
 * Starts the truck's drive and, independently of it, a routine that reports after 4 s, even if the
 * truck or its target is missing.
 */
#include "game/house/HouseTruckController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void HouseTruckController::StartVehicle(std::function<void()> onStarted) {
    engine::Object* truck = truckContainer.Get();
    engine::Object* target = offScreenPosition.Get();
    // With the quadratic ease the truck has covered (4/5)², or 64 percent, of the way when the
    // report comes.
    if (truck && target)
        engine::Tweens::MoveX(truck, target->transform.position().x, MOVEMENT_DURATION).SetEase(engine::Ease::InQuad);
    engine::Log::Info("STARTING VEHICLE");
    StartRoutine(ReportStarted(std::move(onStarted)));
}

engine::Routine HouseTruckController::ReportStarted(std::function<void()> onStarted) {
    co_await engine::WaitSeconds(2.0f);
    co_await engine::WaitSeconds(2.0f);
    if (onStarted) onStarted();
}
