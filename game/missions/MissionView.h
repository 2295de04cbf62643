#pragma once
// MissionView: the view of a mission scene. It holds the scene's locations, the two scrolling
// bands and the camera; runs the travel timer; closes the scenery with the chosen destination;
// moves the camera to the location's nodes on arrival and at the end of the action; and leaves
// for the house.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "game/core/MissionLocationData.h"
#include "mvc/View.h"

namespace engine {
class Camera;
}
class AspectRatioWidthScaler;
class CameraNode;
class MissionLocation;
class MissionLocationsController;
class ObjectFollower;
class SceneryElementSpawner;

class MissionView : public mvc::View {
public:
    // Seconds of each camera move.
    static constexpr float CAMERA_ZOOM_OUT_DURATION = 2.0f;
    // Seconds from the arrival to the start of the location's action.
    static constexpr float MISSION_START_DELAY = 3.0f;

    engine::Signal<> onStart;
    engine::Signal<> onTimerFinished;
    engine::Signal<> onLocationReached;
    engine::Signal<> onHomeButtonPressed;
    engine::Signal<> onMissionFinished;

    // The candidate destinations of the scene.
    engine::Ref<MissionLocationsController> locations;
    // The scrolling scenery of the main and the foreground plane (either may be missing).
    engine::Ref<SceneryElementSpawner> mainSpawner;
    engine::Ref<SceneryElementSpawner> foregroundSpawner;
    // The scene's camera; its ObjectFollower keeps it on the vehicle.
    engine::Ref<engine::Camera> mainCamera;

    // ToData() of every location, in list order.
    std::vector<MissionLocationData> GetLocations() const;
    // Selects the one location with data.id and listens to its arrival; logs an error and
    // keeps none when not exactly one matches.
    void SetLocation(const MissionLocationData& data);
    MissionLocation* selectedLocation() const { return _selectedLocation.Get(); }
    void StartDrive();
    // After `duration` seconds raises onTimerFinished.
    void StartTimer(float duration);
    void ClearTimer();
    bool timerRunning() const { return _timerRunning; }
    // Closes the main band with the location's scenery and the foreground band with nothing.
    void FinishSpawningWithSelectedLocation();
    // The camera pulls back to the location; the action starts 3 s later.
    void StartMission(float duration);
    float missionDuration() const { return _missionDuration; }
    // Bound to the home button.
    void OnHome() { onHomeButtonPressed.Raise(); }
    // Replaces this scene with the house through the scene flow; a house that cannot be loaded
    // leaves the mission where it is: false, after `onFailed`.
    bool Exit(const std::function<void()>& onFailed = {});

    void Start() override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "MissionView"; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;

private:
    void OnLocationReached();
    void OnLocationMissionFinished();
    void MoveCameraTo(const CameraNode& node, float duration);
    ObjectFollower* cameraFollower() const;
    float cameraSizeFactor() const;
    engine::Routine RunTimer(float duration);
    engine::Routine StartMissionDelayed(float delay);

    engine::Ref<MissionLocation> _selectedLocation;
    float _missionDuration = 0;
    engine::Ref<AspectRatioWidthScaler> _cameraWidthScaler;
    engine::RoutineHandle _timer;
    bool _timerRunning = false;
    engine::Connection _onSelectedLocationReached;
    engine::Connection _onSelectedLocationFinished;
    std::vector<engine::Tween> _cameraTweens;
};
