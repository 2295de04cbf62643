/*
 * Runs a fire fighting stop as a phase machine around a FireFightingRound. StartMission hands the
 * round the fires, the water and a callback, and ReadyHose opens the Spraying phase once the
 * paramedic is out. During that phase Update passes the finger's state to the round frame by
 * frame, while the round reports back through OnFireOut. The last fire moves the phase to
 * Finishing and starts Finish, which raises onMissionFinished at its end.
 */
#include "game/missions/locations/ExtinguishFireMissionLocation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/vehicles/MissionVehicleController.h"
#include "game/missions/locations/ParamedicAnimationView.h"
#include "game/missions/firefighting/WaterController.h"
#include "game/ui/TouchFollower.h"

RH_ENUM_DEFINE_NAMED(ExtinguishFireMissionLocation::Phase, "ExtinguishFireMissionLocation.Phase", EXTINGUISH_FIRE_STATE_VALUES)

int ExtinguishFireMissionLocation::firesLeft() const { return FireFightingRound::FiresLeft(fires); }

void ExtinguishFireMissionLocation::StartDrive() {
    if (MissionVehicleController* v = vehicle.Get()) v->SetSpeed(MissionVehicleController::Speed::Slow);
    if (WaterController* w = water.Get()) w->SetEnabled(false);
    ShowHint(false);
}

void ExtinguishFireMissionLocation::OnArrivedAtMissionLocation() {
    _phase = Phase::Arrived;
    MissionVehicleController* v = vehicle.Get();
    if (!v) return;
    v->SetAcceptingTouchInput(false);
    v->StopAtMission();
}

void ExtinguishFireMissionLocation::StartMission(float missionDuration) {
    engine::Log::Info("[ExtinguishFireMissionLocation::StartMission] Fire fighting id={0} fires={1}", id, firesLeft());
    _round.Begin(fires, water.Get(), missionDuration, [this] { OnFireOut(); });
    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveOut();
    StartRoutine(ReadyHose());
}

engine::Routine ExtinguishFireMissionLocation::ReadyHose() {
    co_await engine::WaitSeconds(PARAMEDICS_MOVE_DURATION);
    PlayParamedic(SHOOT_ANIMATION);
    if (TouchFollower* f = touchFollower.Get()) f->object()->SetActive(true);
    _phase = Phase::Spraying;
    _idle = 0;
    // With no fire left, no further OnFireOut would come to end the action, so it is ended here.
    if (firesLeft() == 0) {
        _phase = Phase::Finishing;
        StartRoutine(Finish());
    }
}

void ExtinguishFireMissionLocation::Update(float dt) {
    // Touches count only while spraying: not before the hose is ready, and not once the last fire
    // is out.
    if (_phase != Phase::Spraying) return;
    bool touched = engine::Input::touchCount() > 0;
    _round.SetSpraying(touched);
    if (touched) {
        _idle = 0;
        ShowHint(false);
    } else {
        _idle += dt;
        // The idle time keeps growing past the delay, so this call repeats on later frames until a
        // touch sets it back to 0. Two seconds without a finger, a short tap and two more seconds
        // show no hint.
        if (_idle >= HINT_DELAY) ShowHint(true);
    }
}

void ExtinguishFireMissionLocation::ShowHint(bool show) {
    engine::Object* hand = hint.Get();
    if (!hand) return;
    if (show) {
        // The first burning fire in list order gets the hand; empty references are passed over.
        // When none burns, the hand stays as it is.
        auto burning = std::find_if(fires.begin(), fires.end(), [](const engine::Ref<Fire>& f) { return f && f->burning(); });
        if (burning == fires.end()) return;
        // Placed only as it appears, since the repeated calls from Update would otherwise set its
        // position on later frames too. It keeps its own z, and so its depth in the scene.
        if (!hand->activeSelf()) {
            engine::Vec3 at = (*burning)->transform().position();
            engine::Vec3 now = hand->transform.position();
            hand->transform.SetPosition({at.x, at.y, now.z});
            engine::Log::Info("[ExtinguishFireMissionLocation::ShowHint] Showing the hint id={0} fire={1}", id, (*burning)->object()->name);
        }
    }
    if (hand->activeSelf() != show) hand->SetActive(show);
}

void ExtinguishFireMissionLocation::OnFireOut() {
    int left = firesLeft();
    engine::Log::Info("[ExtinguishFireMissionLocation::OnFireOut] Fire out id={0} left={1}", id, left);
    _round.UpdateBurningLoop(isActiveAndEnabled());
    // Goes on only for the last fire, and not when the ending is already under way, so that this
    // callback does not start Finish again.
    if (left > 0 || _phase == Phase::Finishing || _phase == Phase::Finished) return;
    // Leaving Spraying stops Update from reading touches, so a finger still held down cannot turn
    // the water back on after the next line.
    _phase = Phase::Finishing;
    _round.SetSpraying(false);
    ShowHint(false);
    StartRoutine(Finish());
}

// Takes 1.6 seconds of cheering and 2 of running back, 3.6 in total, before the vehicle leaves.
engine::Routine ExtinguishFireMissionLocation::Finish() {
    if (TouchFollower* f = touchFollower.Get()) f->object()->SetActive(false);
    PlayParamedic(CHEER_ANIMATION);
    co_await engine::WaitSeconds(CHEER_DURATION);

    if (ParamedicAnimationView* p = paramedics.Get()) p->MoveIn();
    co_await engine::WaitSeconds(PARAMEDICS_MOVE_DURATION);

    if (MissionVehicleController* v = vehicle.Get()) {
        v->SetSpeed(MissionVehicleController::Speed::Fast);
        v->LeaveMission();
    }
    // Set before the signal, so listeners that ask for the phase already see Finished.
    _phase = Phase::Finished;
    engine::Log::Info("[ExtinguishFireMissionLocation::Finish] All fires are out id={0}", id);
    onMissionFinished.Raise();
}

void ExtinguishFireMissionLocation::PlayParamedic(const char* animation) {
    ParamedicAnimationView* p = paramedics.Get();
    engine::SkeletonAnimation* skeleton = p ? p->paramedicAnimation.Get() : nullptr;
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(0, animation, true);
}

void ExtinguishFireMissionLocation::OnEnable() {
    // The round gets the fires here as well as in Begin, because enabling may come before the
    // mission starts.
    _round.Track(fires);
    _round.UpdateBurningLoop(isActiveAndEnabled());
}

void ExtinguishFireMissionLocation::OnDisable() { _round.Stop(); }

std::string ExtinguishFireMissionLocation::DebugText() const {
    return MissionLocation::DebugText() +
           fmt::format(" phase={} spraying={} firesLeft={}", EnumName(_phase), _round.spraying() ? "True" : "False", firesLeft());
}
