/*
 * Plays an accident stop in two timed halves with the child's tap between them. StartMission sends
 * the paramedics out and brings up the tap area after their run; from then on nothing moves until
 * OnTouch starts Resolve, which ends by raising onMissionFinished. Objects are looked up again
 * after a wait, so one that is gone by then only loses its own step: the waits and the final
 * signal still come.
 */
#include "game/missions/locations/AccidentMissionLocation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/ambient/AnimationWithSound.h"
#include "game/missions/locations/ActionCloudAnimationView.h"
#include "game/missions/vehicles/MissionVehicleController.h"
#include "game/missions/locations/ParamedicAnimationView.h"

void AccidentMissionLocation::StartDrive() {
    if (MissionVehicleController* v = vehicle.Get()) v->SetSpeed(MissionVehicleController::Speed::Slow);
    // Hidden for the drive, so that a tap cannot start the resolution before the paramedics are
    // out.
    if (engine::Object* trigger = touchTrigger.Get()) trigger->SetActive(false);
}

void AccidentMissionLocation::OnArrivedAtMissionLocation() {
    MissionVehicleController* v = vehicle.Get();
    if (!v) return;
    v->SetAcceptingTouchInput(false);
    v->StopAtMission();
}

void AccidentMissionLocation::StartMission(float) {
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveOut();
    StartRoutine(ShowTouchTriggerDelayed());
}

engine::Routine AccidentMissionLocation::ShowTouchTriggerDelayed() {
    co_await engine::WaitSeconds(PARAMEDICS_MOVE_DURATION);
    if (engine::Object* trigger = touchTrigger.Get()) trigger->SetActive(true);
}

void AccidentMissionLocation::OnTouch() {
    // Nothing sets the flag back to false, so one location resolves once; a second tap would
    // otherwise start a second Resolve beside the first.
    if (_resolving) return;
    _resolving = true;
    engine::Log::Info("[AccidentMissionLocation::OnTouch] Resolving accident id={0}", id);
    StartRoutine(Resolve());
}

engine::Routine AccidentMissionLocation::Resolve() {
    if (engine::Object* trigger = touchTrigger.Get()) trigger->SetActive(false);
    if (ActionCloudAnimationView* cloud = actionCloud.Get()) cloud->Show();
    if (AnimationWithSound* s = sound.Get()) s->Stop();
    // The cloud takes 1 of these 4 seconds to pop up, so it has its full size well before the
    // animation and skin change behind it.
    co_await engine::WaitSeconds(ACTION_CLOUD_DURATION);

    engine::SkeletonAnimation* accident = skeletonAnimation.Get();
    if (accident && accident->valid()) accident->state().SetAnimation(0, MISSION_RESOLVED_ANIMATION_STATE, true);
    if (AnimationWithSound* s = sound.Get()) s->Stop();
    if (ParamedicAnimationView* p = paramedics.Get()) p->SetSkin(paramedicsResolvedSkinId);
    co_await engine::WaitSeconds(RESOLVED_DURATION);

    // The cloud shrinks for 1 second within the paramedics' 2 second run, so it is gone before the
    // vehicle leaves.
    if (ActionCloudAnimationView* cloud = actionCloud.Get()) cloud->Hide();
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveIn();
    co_await engine::WaitSeconds(PARAMEDICS_MOVE_DURATION);

    if (engine::Object* b = blocker.Get()) b->SetActive(false);
    if (MissionVehicleController* v = vehicle.Get()) {
        v->SetSpeed(MissionVehicleController::Speed::Fast);
        v->LeaveMission();
    }
    onMissionFinished.Raise();
}
