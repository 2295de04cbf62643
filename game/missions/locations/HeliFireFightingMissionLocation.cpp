/*
 * Drives the helicopter's fire fighting by stages, from the flight through spraying and rescue to
 * the departure. A FireFightingRound does the extinguishing: Update feeds it the finger's state,
 * and its callback OnFireOut starts RescueAndLeave when no fire is left. That routine waits for
 * the virtual Rescue and then calls Leave, so a subclass can replace the rescue and keep the
 * ending. Leave raises onMissionFinished.
 */
#include "game/missions/locations/HeliFireFightingMissionLocation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/missions/firefighting/Fire.h"
#include "game/missions/firefighting/FireFightingRound.h"
#include "game/missions/vehicles/MissionHeliController.h"
#include "game/missions/vehicles/VehicleSounds.h"
#include "game/missions/firefighting/WaterController.h"
#include "game/ui/TouchFollower.h"

RH_ENUM_DEFINE_NAMED(HeliFireFightingMissionLocation::Stage, "HeliFireFightingMissionLocation.Stage", HELI_FIRE_FIGHTING_STAGE_VALUES)

namespace {

// Loops the animation on track 0. A null or invalid skeleton is skipped, so callers pass what a
// reference gives them without a check.
void Play(engine::SkeletonAnimation* skeleton, const char* animation) {
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(0, animation, true);
}

}  // namespace

int HeliFireFightingMissionLocation::firesLeft() const { return FireFightingRound::FiresLeft(fires); }

void HeliFireFightingMissionLocation::StartDrive() {
    _stage = Stage::Flying;
    if (WaterController* w = water.Get()) w->SetEnabled(false);
    ShowHint(false);
    MissionVehicleController* v = vehicle.Get();
    if (!v) return;
    // Only a MissionHeliController has a mission position to set. When this location has none, the
    // helicopter keeps its own.
    if (auto* heli = dynamic_cast<MissionHeliController*>(v); heli && missionPosition) heli->missionPosition = missionPosition;
    v->SetSpeed(MissionVehicleController::Speed::Slow);
}

void HeliFireFightingMissionLocation::OnArrivedAtMissionLocation() {
    _stage = Stage::Arrived;
    MissionVehicleController* v = vehicle.Get();
    if (!v) return;
    v->SetAcceptingTouchInput(false);
    v->StopAtMission();
}

void HeliFireFightingMissionLocation::StartMission(float missionDuration) {
    // A repeated start would begin the round again in the middle of the spraying, or replay a
    // rescue that is running or over.
    if (_stage == Stage::Spraying || _stage == Stage::Rescue || _stage == Stage::Finished) return;
    int count = firesLeft();
    // The text is formatted twice: here the type name goes in and {{0}} becomes {0}, which the log
    // then fills with the id. TypeName() is virtual, so a subclass logs under its own name.
    engine::Log::Info(fmt::format("[{}::StartMission] Fire fighting id={{0}} fires={{1}}", TypeName()), id, count);
    // Between them the fires take about the mission duration of spraying.
    _round.Begin(fires, water.Get(), missionDuration, [this] { OnFireOut(); });
    if (TouchFollower* finger = touchFollower.Get()) finger->object()->SetActive(true);
    _stage = Stage::Spraying;
    _idleTime = 0;
    // Without fires OnFireOut would not be called, so the rescue starts at once.
    if (count == 0) {
        _stage = Stage::Rescue;
        StartRoutine(RescueAndLeave());
    }
}

void HeliFireFightingMissionLocation::OnFireOut() {
    int left = firesLeft();
    engine::Log::Info(fmt::format("[{}::OnFireOut] Fire out id={{0}} left={{1}}", TypeName()), id, left);
    _round.UpdateBurningLoop(isActiveAndEnabled());
    // The rescue starts from the Spraying stage only, and the next line leaves it, so a late call
    // cannot start a second one.
    if (left > 0 || _stage != Stage::Spraying) return;
    _stage = Stage::Rescue;
    _round.SetSpraying(false);
    ShowHint(false);
    if (TouchFollower* finger = touchFollower.Get()) finger->object()->SetActive(false);
    StartRoutine(RescueAndLeave());
}

engine::Routine HeliFireFightingMissionLocation::RescueAndLeave() {
    co_await Rescue();
    Leave();
}

// Takes 1 + 1 + 1.6 + 1.2 = 4.8 seconds. The waits run even without a rope or a person, so the
// length stays the same.
engine::Routine HeliFireFightingMissionLocation::Rescue() {
    PlayOnlookers(CHEER_ANIMATION);
    engine::SkeletonAnimation* saved = person.Get();
    Play(saved, CHEER_ANIMATION);
    co_await engine::WaitSeconds(CHEER_DURATION);

    // The rope comes down to the person's hands, and winds up with the person holding on.
    engine::Object* r = rope.Get();
    if (r && saved) {
        // Distance from the hook down to the person's hands. With the hook at y 6, the feet at 2
        // and a grip of 1 it is 3; a rope 1.5 long is then stretched to a y scale of 2.
        float reach = r->transform.position().y - saved->transform().position().y - personGrip;
        r->SetActive(true);
        // Starts wound up, so that the tween lets it down from the hook.
        r->transform.SetLocalScale({1, 0, 1});
        _ropeTween = engine::Tweens::ScaleY(r, reach / ropeLength, ROPE_DOWN_DURATION).SetEase(engine::Ease::OutQuad);
    }
    co_await engine::WaitSeconds(ROPE_DOWN_DURATION);

    Play(saved, CLIMB_ANIMATION);
    if (r && saved) {
        // Rope and person move with the same duration and easing. Both cover the distance `reach`,
        // so the hands stay at the rope's end all the way up; changing one tween alone would pull
        // them apart.
        _ropeTween = engine::Tweens::ScaleY(r, 0, CLIMB_DURATION).SetEase(engine::Ease::InOutSine);
        engine::Vec3 hook = r->transform.position();
        engine::Vec3 feet = saved->transform().position();
        // The feet stop one grip below the hook, which brings the hands up to it; in the example
        // above they end at y 5. The person also slides sideways to hang under the hook.
        _climbTween = engine::Tweens::Move(saved->object(), {hook.x, hook.y - personGrip, feet.z}, CLIMB_DURATION).SetEase(engine::Ease::InOutSine);
    }
    co_await engine::WaitSeconds(CLIMB_DURATION);

    if (saved) saved->object()->SetActive(false);
    if (r) r->SetActive(false);
    _personSaved = true;
    engine::Log::Info("[HeliFireFightingMissionLocation::Rescue] Person saved id={0}", id);
    MissionVehicleController* v = vehicle.Get();
    // Without a vehicle the hearts come out at the location itself.
    Celebrate(v ? v->transform().position() : transform().position());
    if (v) engine::Tweens::PunchScale(v->object(), {0.12f, 0.12f, 0}, 0.6f);
    co_await engine::WaitSeconds(CELEBRATION_DURATION);
}

void HeliFireFightingMissionLocation::PlayOnlookers(const char* animation) {
    for (const auto& onlooker : onlookers) Play(onlooker.Get(), animation);
}

void HeliFireFightingMissionLocation::Celebrate(engine::Vec3 at) {
    VehicleSounds::PlayEffect(AudioId::KidsCheer);
    engine::ParticleSystem* burst = celebration.Get();
    if (!burst) return;
    // Only x and y follow the point; the burst keeps its own z and so its depth.
    burst->transform().SetPosition({at.x, at.y, burst->transform().position().z});
    burst->object()->SetActive(true);
    burst->Emit(24);
}

void HeliFireFightingMissionLocation::Leave() {
    if (MissionVehicleController* v = vehicle.Get()) {
        v->SetSpeed(MissionVehicleController::Speed::Fast);
        v->LeaveMission();
    }
    _stage = Stage::Finished;
    onMissionFinished.Raise();
}

void HeliFireFightingMissionLocation::Update(float dt) {
    if (_stage != Stage::Spraying) return;
    bool touched = engine::Input::touchCount() > 0;
    _round.SetSpraying(touched);
    if (touched) {
        _idleTime = 0;
        ShowHint(false);
        return;
    }
    _idleTime += dt;
    // The idle time is not reset when the hand appears, so the second check spares further calls.
    // If no fire burns, the hand stays hidden and the next frame tries again.
    if (_idleTime >= HINT_DELAY && !hintShown()) ShowHint(true);
}

void HeliFireFightingMissionLocation::OnEnable() { _round.UpdateBurningLoop(true); }

void HeliFireFightingMissionLocation::OnDisable() { _round.Stop(); }

bool HeliFireFightingMissionLocation::hintShown() const {
    const engine::Object* h = hint.Get();
    return h && h->activeSelf();
}

void HeliFireFightingMissionLocation::ShowHint(bool show) {
    engine::Object* h = hint.Get();
    // Returning when nothing changes also means the hand is placed only at the moment it appears,
    // not moved while it shows.
    if (!h || h->activeSelf() == show) return;
    if (show) {
        auto burning = std::find_if(fires.begin(), fires.end(), [](const engine::Ref<Fire>& f) { return f && f->burning(); });
        if (burning == fires.end()) return;
        engine::Vec3 at = (*burning)->transform().position();
        // With the default lift of 0.6, a fire standing at y 2 gets the hand at y 2.6.
        h->transform.SetPosition({at.x, at.y + hintLift, h->transform.position().z});
    }
    // Its HintHand plays the gesture while it shows.
    h->SetActive(show);
    if (show) engine::Log::Info(fmt::format("[{}::ShowHint] Showing the hint id={{0}}", TypeName()), id);
}

std::string HeliFireFightingMissionLocation::DebugText() const {
    return MissionLocation::DebugText() + fmt::format(" stage={} spraying={} firesLeft={} hint={} saved={}", EnumName(_stage), spraying() ? "True" : "False",
                                                      firesLeft(), hintShown() ? "True" : "False", _personSaved ? "True" : "False");
}
