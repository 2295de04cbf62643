/*
 * Carries a mission scene from the drive to the end of the action through a chain of signals and
 * two timed routines. SetLocation has to come first, because the drive, the arrival and the action
 * all work on the location it stored. The travel timer ends in onTimerFinished, the location's
 * arrival is passed on as onLocationReached, and StartMission waits before it starts the action,
 * whose end comes back as onMissionFinished. Scene objects are looked up where they are used and
 * tested for null, so a missing camera or band is skipped.
 */
#include "game/missions/MissionView.h"

#include <fmt/format.h>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/AspectRatioWidthScaler.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/ambient/ObjectFollower.h"
#include "game/missions/locations/MissionLocation.h"
#include "game/missions/scenery/SceneryElementSpawner.h"
#include "mvc/Context.h"

void MissionView::OnViewAwake() {
    _cameraWidthScaler = GetComponent<AspectRatioWidthScaler>();
    if (!_cameraWidthScaler) _cameraWidthScaler = object()->AddComponent<AspectRatioWidthScaler>();
    _cameraWidthScaler->UpdateCameraSizeScaleFactor();
    // Multiplies the scene's own camera size by the factor updated just above, so that update must
    // come first: size 5 with factor 1.2 becomes 6. MoveCameraTo scales node sizes by the same
    // factor, which keeps later zooms in proportion.
    if (engine::Camera* camera = mainCamera.Get()) camera->orthographicSize *= cameraSizeFactor();
}

void MissionView::Start() { onStart.Raise(); }

// Both connections hold lambdas that capture this, so they are cut here before the location could
// call into a destroyed view.
void MissionView::OnViewDestroy() {
    ClearTimer();
    _onSelectedLocationReached.Disconnect();
    _onSelectedLocationFinished.Disconnect();
}

float MissionView::cameraSizeFactor() const {
    AspectRatioWidthScaler* scaler = _cameraWidthScaler.Get();
    return scaler ? scaler->cameraSizeScaleFactor : 1.0f;
}

ObjectFollower* MissionView::cameraFollower() const {
    engine::Camera* camera = mainCamera.Get();
    return camera ? camera->GetComponent<ObjectFollower>() : nullptr;
}

// Null entries are left out, so an index into the result need not match the controller's list.
// Without a controller the result is empty.
std::vector<MissionLocationData> MissionView::GetLocations() const {
    std::vector<MissionLocationData> out;
    if (MissionLocationsController* controller = locations.Get())
        for (const auto& location : controller->locations)
            if (location) out.push_back(location->ToData());
    return out;
}

void MissionView::SetLocation(const MissionLocationData& data) {
    // Collects every match instead of stopping at the first, so that an id shared by two locations
    // is refused just like an unknown one.
    std::vector<MissionLocation*> matches;
    if (MissionLocationsController* controller = locations.Get())
        for (const auto& location : controller->locations)
            if (location && location->id == data.id) matches.push_back(location.Get());
    if (matches.size() != 1) {
        engine::Log::Error("[MissionView::FinishSpawningWithLocation] Failed to find location with id={0}", data.id);
        _selectedLocation = nullptr;
        _onSelectedLocationReached.Disconnect();
        return;
    }
    _selectedLocation = matches.front();
    // The arrival must be connected before the scenery is closed, since a location without scenery
    // is reached inside FinishSpawningWithSelectedLocation itself.
    _onSelectedLocationReached = matches.front()->onLocationReached.Connect([this] { OnLocationReached(); });
}

void MissionView::StartDrive() {
    if (MissionLocation* location = _selectedLocation.Get()) location->StartDrive();
}

void MissionView::StartTimer(float duration) {
    // Stops a countdown still in progress, so a second call restarts the wait and onTimerFinished
    // is not raised for the first.
    ClearTimer();
    _timerRunning = true;
    _timer = StartRoutine(RunTimer(duration));
}

engine::Routine MissionView::RunTimer(float duration) {
    co_await engine::WaitSeconds(duration);
    // The timer's state is reset before the signal goes out. A listener may then call StartTimer
    // or ClearTimer without stopping the routine it is being called from.
    _timerRunning = false;
    _timer = {};
    onTimerFinished.Raise();
}

void MissionView::ClearTimer() {
    if (_timer) StopRoutine(_timer);
    _timer = {};
    _timerRunning = false;
}

void MissionView::FinishSpawningWithSelectedLocation() {
    MissionLocation* location = _selectedLocation.Get();
    if (SceneryElementSpawner* spawner = mainSpawner.Get()) spawner->FinishWith(location ? location->scenery.Get() : nullptr);
    if (SceneryElementSpawner* spawner = foregroundSpawner.Get()) spawner->FinishWith(nullptr);
    // Without a piece to scroll in nothing could ever touch the location: it is reached here,
    // and woken so that its action can play.
    if (location && !location->scenery) {
        engine::Log::Warning("[MissionView::FinishSpawningWithSelectedLocation] Location id={0} has no scenery; reached where the vehicle is", location->id);
        location->object()->SetActive(true);
        location->OnCollision();
    }
}

void MissionView::OnLocationReached() {
    engine::Log::Info("[MissionView::OnLocationReached] Target location reached");
    MissionLocation* location = _selectedLocation.Get();
    // Disconnecting before the signal is raised makes the arrival count once, even if the location
    // is touched again. Listeners of onLocationReached run before the location's own arrival
    // handling.
    _onSelectedLocationReached.Disconnect();
    onLocationReached.Raise();
    if (location) location->OnArrivedAtMissionLocation();
}

void MissionView::StartMission(float duration) {
    // Kept in a field because StartMissionDelayed reads it only after its wait.
    _missionDuration = duration;
    // The follower lets go of the x axis, which it would otherwise keep setting against the MoveX
    // tween of the camera move below.
    if (ObjectFollower* follower = cameraFollower()) follower->x = false;
    MissionLocation* location = _selectedLocation.Get();
    if (location && location->cameraNode) MoveCameraTo(*location->cameraNode, CAMERA_ZOOM_OUT_DURATION);
    // The delay runs alongside the camera move: the move takes 2 s and the delay 3 s, so the
    // camera rests for about a second before the action starts.
    StartRoutine(StartMissionDelayed(MISSION_START_DELAY));
}

engine::Routine MissionView::StartMissionDelayed(float delay) {
    co_await engine::WaitSeconds(delay);
    // Looked up again after the wait, because the location may have gone in the meantime; the
    // action is then not started.
    MissionLocation* location = _selectedLocation.Get();
    if (!location) co_return;
    // Connected before the action starts, so that an action which ends at once is still heard.
    _onSelectedLocationFinished = location->onMissionFinished.Connect([this] { OnLocationMissionFinished(); });
    location->StartMission(_missionDuration);
}

void MissionView::OnLocationMissionFinished() {
    MissionLocation* location = _selectedLocation.Get();
    _onSelectedLocationFinished.Disconnect();
    if (location && location->celebrationCameraNode) MoveCameraTo(*location->celebrationCameraNode, CAMERA_ZOOM_OUT_DURATION);
    onMissionFinished.Raise();
}

// Zoom and pan run as three linear tweens of equal length, so they finish together. The target
// size is scaled for the screen: a node size of 4 with factor 1.25 gives 5.
void MissionView::MoveCameraTo(const CameraNode& node, float duration) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // A move may begin while the previous one is still running; without the kill both would write
    // the same size and position.
    for (engine::Tween& tween : _cameraTweens) tween.Kill();
    _cameraTweens = {engine::Tweens::OrthoSize(camera, node.cameraSize * cameraSizeFactor(), duration).SetEase(engine::Ease::Linear),
                     engine::Tweens::MoveX(camera->object(), node.x(), duration).SetEase(engine::Ease::Linear),
                     engine::Tweens::MoveY(camera->object(), node.y(), duration).SetEase(engine::Ease::Linear)};
}

bool MissionView::Exit(const std::function<void()>& onFailed) {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    std::string own = object()->scene() ? object()->scene()->name() : std::string();
    // Without a scene flow the test stops before Replace, so the result is false and onFailed is
    // not called.
    return flow && flow->Replace(own, SceneNames::HOUSE, onFailed);
}

std::string MissionView::DebugText() const {
    MissionLocation* location = _selectedLocation.Get();
    engine::Camera* camera = mainCamera.Get();
    float cameraX = camera ? camera->transform().position().x : 0.0f;
    return fmt::format("location={} timer={} duration={} camera.x={:.2f}", location ? location->id : "none", _timerRunning ? "running" : "stopped", _missionDuration, cameraX);
}
