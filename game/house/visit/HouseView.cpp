/*
 * Carries out the mediator's orders in the scene and reports back through signals. The alarm timer
 * is a routine that ends in onAlertTimerFinished, and a launched vehicle's callback ends in
 * onReadyToLoadMission. StartVehicle may lock the camera, and OnLeaveFailed undoes that lock when
 * the house stays.
 */
#include "game/house/visit/HouseView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/house/vehicles/HouseVehicleController.h"
#include "mvc/Context.h"

namespace {
// Seconds of the camera move onto a leaving vehicle.
constexpr float VEHICLE_ZOOM_DURATION = 1.0f;
}  // namespace

void HouseView::Setup(const CharacterSkinData& skinData) {
    for (const VehicleDriverData& entry : vehicles)
        if (HouseVehicleController* vehicle = entry.vehicle.Get()) vehicle->SetSkin(skinData);
}

void HouseView::StartAlertTimer(float duration) {
    // Stops a timer that is still running, so a restart never raises the signal twice.
    ClearAlertTimer();
    _alertTimer = StartRoutine(AlertTimer(duration));
}

void HouseView::ClearAlertTimer() {
    StopRoutine(_alertTimer);
    _alertTimer = {};
}

engine::Routine HouseView::AlertTimer(float duration) {
    co_await engine::WaitSeconds(duration);
    // Cleared before the signal, so a handler may start a new timer without its handle being wiped
    // here.
    _alertTimer = {};
    onAlertTimerFinished.Raise();
}

void HouseView::StartVehicle(MissionVehicleId vehicle) {
    const VehicleDriverData* found = nullptr;
    int matches = 0;
    for (const VehicleDriverData& entry : vehicles)
        if (entry.id == vehicle) {
            found = &entry;
            ++matches;
        }
    // The id must match exactly one entry: none leaves found null, which the first test catches
    // before it is used, and two are refused as ambiguous. The camera is still unlocked at this
    // point.
    if (matches != 1 || !found->vehicle) {
        engine::Log::Error("[HouseView::StartVehicle] Failed to find vehicle/driver for vehicleId={0}", vehicle);
        return;
    }
    _currentVehicleDriver = found;
    if (CameraControllerHouseView* controller = cameraController.Get()) {
        // Done before the vehicle starts, because the base controller calls back at once.
        controller->LockInput();
        _vehicleLock = true;
        controller->MoveToNode(found->zoomInNode.Get(), VEHICLE_ZOOM_DURATION, {});
    }
    // The callback may come after the view is gone, so it holds a Ref and checks it.
    engine::Ref<HouseView> self(this);
    found->vehicle->StartVehicle([self] {
        if (self) self->onReadyToLoadMission.Raise();
    });
}

bool HouseView::LoadScene(const std::string& sceneName, const std::function<void()>& onFailed) {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    return flow && flow->Replace(sceneToUnload(), sceneName, onFailed);
}

std::string HouseView::sceneToUnload() const { return SceneNames::HOUSE; }

void HouseView::OnLeaveFailed() {
    // Leaving by the home button takes no lock here, so there is nothing to release. Clearing the
    // flag keeps a second failure from unlocking input again.
    if (!_vehicleLock) return;
    _vehicleLock = false;
    if (CameraControllerHouseView* controller = cameraController.Get()) controller->UnlockInput();
}
