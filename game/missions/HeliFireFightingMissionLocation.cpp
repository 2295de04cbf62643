/*
 * Plays a helicopter rescue from approach to departure. StartDrive sends the vehicle out slowly,
 * OnArrivedAtMissionLocation stops it, and StartMission starts a routine that lowers a rope, lifts
 * the person, celebrates and lets Leave send the vehicle off and raise onMissionFinished. The
 * stage field records the progress and keeps the routine from being started twice. Vehicle, rope,
 * person and effects are optional: a missing one skips its own step while the waits keep their
 * length.
 */
#include "game/missions/HeliFireFightingMissionLocation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/house/CharacterMovementPosition.h"
#include "game/missions/MissionHeliController.h"
#include "game/missions/VehicleSounds.h"

RH_ENUM_DEFINE_NAMED(HeliFireFightingMissionLocation::Stage, "HeliFireFightingMissionLocation.Stage", HELI_FIRE_FIGHTING_STAGE_VALUES)

namespace {

// Loops the clip on track 0, so each call replaces the clip of the call before. A missing or
// invalid skeleton is skipped.
void Play(engine::SkeletonAnimation* skeleton, const char* animation) {
    if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(0, animation, true);
}

}  // namespace

void HeliFireFightingMissionLocation::StartDrive() {
    _stage = Stage::Flying;
    MissionVehicleController* v = vehicle.Get();
    if (!v) return;
    // Only a helicopter takes the target position, and only when one is set; another kind of
    // vehicle just gets its speed.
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

void HeliFireFightingMissionLocation::StartMission(float) {
    // From Spraying on, a repeated call is ignored, so two routines never move the same rope and
    // person.
    if (_stage == Stage::Spraying || _stage == Stage::Rescue || _stage == Stage::Finished) return;
    StartRoutine(FireFighting());
}

engine::Routine HeliFireFightingMissionLocation::FireFighting() {
    engine::Log::Info("[{0}::StartMission] Fire fighting id={1} fires={2}", TypeName(), id, 0);
    _stage = Stage::Spraying;
    _idleTime = 0;

    _stage = Stage::Rescue;
    ShowHint(false);
    // Leave must wait for the whole rescue, or the vehicle would fly off during the climb.
    co_await Rescue();
    Leave();
}

engine::Routine HeliFireFightingMissionLocation::Rescue() {
    PlayOnlookers(CHEER_ANIMATION);
    engine::SkeletonAnimation* saved = person.Get();
    Play(saved, CHEER_ANIMATION);
    co_await engine::WaitSeconds(CHEER_DURATION);

    // The rope comes down to the person's hands, and winds up with the person holding on.
    engine::Object* r = rope.Get();
    if (r && saved) {
        // The distance from the rope's top to the person's grip, personGrip above their origin.
        // With the rope at y 10, the person at 4 and a grip of 1 it is 5; a ropeLength of 2.5 then
        // gives a y scale of 2. ropeLength must not be zero.
        float reach = r->transform.position().y - saved->transform().position().y - personGrip;
        r->SetActive(true);
        // Starts at no length, so the rope grows out of its top end.
        r->transform.SetLocalScale({1, 0, 1});
        _ropeTween = engine::Tweens::ScaleY(r, reach / ropeLength, ROPE_DOWN_DURATION).SetEase(engine::Ease::OutQuad);
    }
    co_await engine::WaitSeconds(ROPE_DOWN_DURATION);

    Play(saved, CLIMB_ANIMATION);
    if (r && saved) {
        _ropeTween = engine::Tweens::ScaleY(r, 0, CLIMB_DURATION).SetEase(engine::Ease::InOutSine);
        engine::Vec3 hook = r->transform.position();
        engine::Vec3 feet = saved->transform().position();
        // The person ends with the grip at the rope's top. This move and the rope's scaling share
        // duration and easing and cover the same height, so the rope's end stays at the hands all
        // the way up; change both together. The person's own z is kept.
        _climbTween = engine::Tweens::Move(saved->object(), {hook.x, hook.y - personGrip, feet.z}, CLIMB_DURATION).SetEase(engine::Ease::InOutSine);
    }
    co_await engine::WaitSeconds(CLIMB_DURATION);

    if (saved) saved->object()->SetActive(false);
    if (r) r->SetActive(false);
    _personSaved = true;
    engine::Log::Info("[HeliFireFightingMissionLocation::Rescue] Person saved id={0}", id);
    MissionVehicleController* v = vehicle.Get();
    // The burst appears at the vehicle, or at this location when there is none.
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
    // Takes x and y from the given point but keeps the effect's own z, and so its depth in the
    // scene.
    burst->transform().SetPosition({at.x, at.y, burst->transform().position().z});
    burst->object()->SetActive(true);
    burst->Emit(24);
}

void HeliFireFightingMissionLocation::Leave() {
    if (MissionVehicleController* v = vehicle.Get()) {
        v->SetSpeed(MissionVehicleController::Speed::Fast);
        v->LeaveMission();
    }
    // Set before the signal, so listeners already find the mission finished. Both happen even
    // without a vehicle; otherwise the mission would never report its end.
    _stage = Stage::Finished;
    onMissionFinished.Raise();
}

void HeliFireFightingMissionLocation::Update(float dt) {
    if (_stage != Stage::Spraying) return;
    if (engine::Input::touchCount() > 0) {
        _idleTime = 0;
        ShowHint(false);
        return;
    }
    _idleTime += dt;
    if (_idleTime >= HINT_DELAY && !hintShown()) ShowHint(true);
}

bool HeliFireFightingMissionLocation::hintShown() const {
    const engine::Object* h = hint.Get();
    return h && h->activeSelf();
}

void HeliFireFightingMissionLocation::ShowHint(bool show) {
    engine::Object* h = hint.Get();
    // A request for the state the hint is already in does nothing, so a running gesture is not
    // restarted.
    if (!h || h->activeSelf() == show) return;
    h->SetActive(show);
    _hintTween.Kill();
    engine::Object* hand = hintHand.Get();
    if (!show || !hand) return;
    engine::Log::Info("[HeliFireFightingMissionLocation::ShowHint] Showing the hint id={0}", id);
    // Press down, then sway over the fire as a finger that holds and aims.
    hand->transform.SetLocalPosition({0, 0.5f, 0});
    engine::Sequence gesture = engine::Tweens::CreateSequence();
    gesture.Append(engine::Tweens::LocalMoveY(hand, 0.0f, 0.35f).SetEase(engine::Ease::OutQuad));
    gesture.Append(engine::Tweens::LocalMoveX(hand, 0.6f, 0.5f).SetEase(engine::Ease::InOutSine));
    gesture.Append(engine::Tweens::LocalMoveX(hand, -0.6f, 1.0f).SetEase(engine::Ease::InOutSine));
    gesture.Append(engine::Tweens::LocalMoveX(hand, 0.0f, 0.5f).SetEase(engine::Ease::InOutSine));
    gesture.Append(engine::Tweens::LocalMoveY(hand, 0.5f, 0.35f).SetEase(engine::Ease::InQuad));
    gesture.AppendInterval(0.4f);
    // The hand ends where it began, at x 0 and y 0.5, so the endless restart shows no jump. One
    // round takes 0.35 + 0.5 + 1.0 + 0.5 + 0.35 + 0.4 = 3.1 s.
    gesture.SetLoops(-1, engine::LoopType::Restart);
    _hintTween = gesture;
}

std::string HeliFireFightingMissionLocation::DebugText() const {
    return fmt::format("stage={} hint={} saved={}", EnumName(_stage), hintShown() ? "True" : "False", _personSaved ? "True" : "False");
}
