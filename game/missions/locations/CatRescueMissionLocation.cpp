/*
 * Plays the cat's rescue as one routine with no input from the child. Rescue goes through fixed
 * waits for lure, jump and run back, and stretches only the cheer to fill the mission duration. A
 * missing cat, paramedic or vehicle skips its own steps, but the timing and the final
 * onMissionFinished stay the same.
 */
#include "game/missions/locations/CatRescueMissionLocation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/missions/vehicles/MissionVehicleController.h"
#include "game/missions/locations/ParamedicAnimationView.h"

void CatRescueMissionLocation::StartDrive() {
    if (MissionVehicleController* v = vehicle.Get()) v->SetSpeed(MissionVehicleController::Speed::Slow);
}

void CatRescueMissionLocation::OnArrivedAtMissionLocation() {
    MissionVehicleController* v = vehicle.Get();
    if (!v) return;
    v->SetAcceptingTouchInput(false);
    v->StopAtMission();
}

// Raising a short duration to the minimum keeps the cheer's wait in Rescue from going negative.
void CatRescueMissionLocation::StartMission(float missionDuration) { StartRoutine(Rescue(std::max(missionDuration, MIN_DURATION))); }

engine::Routine CatRescueMissionLocation::Rescue(float duration) {
    engine::Log::Info("[CatRescueMissionLocation::Rescue] Rescuing the cat id={0} duration={1}", id, duration);
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveOut();
    co_await engine::WaitSeconds(LURE_DELAY);

    PlayParamedic(LURE_ANIMATION);
    co_await engine::WaitSeconds(JUMP_DELAY);

    engine::Object* c = cat.Get();
    engine::Object* landing = catLandingPosition.Get();
    // The tween lasts as long as the wait below, so the cat has landed when the cheer starts.
    if (c && landing) _catTween = engine::Tweens::Jump(c, landing->transform.position(), JUMP_POWER, JUMP_COUNT, JUMP_DURATION);
    PlayParamedic(CATCH_ANIMATION);
    co_await engine::WaitSeconds(JUMP_DURATION);

    _catDown = true;
    engine::Log::Info("[CatRescueMissionLocation::Rescue] The cat is down id={0}", id);
    PlayParamedic(CHEER_ANIMATION);
    if (c) engine::Tweens::PunchScale(c, {0.2f, 0.2f, 0}, 0.6f);
    // The minimum is 1 + 0.8 + 1.6 + 2 = 5.4 seconds, run back included. A mission of 8 seconds
    // cheers for 2.6; one of 3 was raised to 5.4 and does not wait here.
    co_await engine::WaitSeconds(duration - MIN_DURATION);

    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveIn();
    co_await engine::WaitSeconds(PARAMEDICS_MOVE_DURATION);

    if (MissionVehicleController* v = vehicle.Get()) {
        v->SetSpeed(MissionVehicleController::Speed::Fast);
        v->LeaveMission();
    }
    onMissionFinished.Raise();
}

// Loops the animation on track 0, in place of the one before; without a paramedic or a valid
// skeleton it does nothing.
void CatRescueMissionLocation::PlayParamedic(const char* animation) {
    ParamedicAnimationView* p = paramedics.Get();
    engine::SkeletonAnimation* skeleton = p ? p->paramedicAnimation.Get() : nullptr;
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(0, animation, true);
}
