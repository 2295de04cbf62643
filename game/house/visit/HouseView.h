#pragma once
// HouseView: the house scene's central view. It raises the visit's notifications (start, alarm
// timer, home button, radio, vehicle gone), runs the alarm timer, launches a vehicle and loads
// the next scene in place of the house.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/MissionVehicleId.h"
#include "mvc/View.h"

class CameraControllerHouseView;
class CameraNode;
class HouseVehicleController;

class HouseView : public mvc::View {
public:
    // One launchable vehicle of the house.
    struct VehicleDriverData {
        MissionVehicleId id = MissionVehicleId::None;
        engine::Ref<HouseVehicleController> vehicle;
        // The node that frames the vehicle while it leaves.
        engine::Ref<CameraNode> zoomInNode;
    };

    engine::Signal<> onStart;
    engine::Signal<> onAlertTimerFinished;
    engine::Signal<> onHomeButtonPressed;
    engine::Signal<> onReadyToLoadMission;
    engine::Signal<> onSwitchBackgroundMusic;

    std::vector<VehicleDriverData> vehicles;
    engine::Ref<CameraControllerHouseView> cameraController;

    // Passes the staff's look to every vehicle.
    void Setup(const CharacterSkinData& skinData);
    // After `duration` seconds raises onAlertTimerFinished once.
    void StartAlertTimer(float duration);
    void ClearAlertTimer();
    // Locks the camera, frames the vehicle and sends it off; onReadyToLoadMission follows
    // when it has left.
    void StartVehicle(MissionVehicleId vehicle);
    // Replaces sceneToUnload() with `sceneName` through the scene flow; a scene that cannot be
    // loaded leaves the house where it is: false, after `onFailed`.
    bool LoadScene(const std::string& sceneName, const std::function<void()>& onFailed = {});
    // The scene this view leaves: "05_House".
    virtual std::string sceneToUnload() const;
    // The next scene could not be loaded and the house stays: gives the camera back to the
    // child (the lock a vehicle's start took).
    void OnLeaveFailed();

    // Bound to the home button and to the radio.
    void OnHome() { onHomeButtonPressed.Raise(); }
    void OnSwitchBackgroundMusic() { onSwitchBackgroundMusic.Raise(); }

    void Start() override { onStart.Raise(); }
    const char* TypeName() const override { return "HouseView"; }

private:
    engine::Routine AlertTimer(float duration);
    engine::RoutineHandle _alertTimer;
    const VehicleDriverData* _currentVehicleDriver = nullptr;
    bool _vehicleLock = false;
};
