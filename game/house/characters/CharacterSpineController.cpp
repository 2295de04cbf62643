/*
 * Plays a character's animations from a table indexed by state, on a skeleton set that is made
 * when first needed. SetState and SetSkin both begin with EnsureSkeleton, so neither needs a
 * set-up call before it. SetSkin chooses the skeleton for the body type, dresses it and goes back
 * through SetState, because the chosen skeleton must be given the current state. That replay reads
 * the state field, which holds the last request.
 */
#include "game/house/characters/CharacterSpineController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "game/house/characters/CharacterIdExtensions.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"
#include "game/house/characters/SpineSkineUtils.h"

using State = CharacterSpineController::State;

namespace {

// FindState uses the state's value as the index, so the rows must stay in enum order without gaps.
// Jump, for example, has value 4 and finds the fifth row: "jump-on", played once and facing the
// requested direction.
const CharacterSpineController::StateAnimation STATES[] = {
    {State::None, "blink", true, false},
    {State::Idle, "blink", true, false},
    {State::Walk, "walk", true, true},
    {State::Run, "run", true, true},
    {State::Jump, "jump-on", false, true},
    {State::Slide, "slide", true, false},
    {State::IdleSpecial, "idle", true, false},
    {State::Wave, "wave", true, false},
    {State::Ask, "ask", true, false},
    {State::Panic, "panic", true, true},
    {State::Tickle, "tickle", true, false},
    {State::StandMask, "stand-mask", true, false},
    {State::RunMask, "run-mask", true, true},
    {State::TakeMaskOff, "mask-off", false, false},
    {State::StandMaskOff, "stand-mask-off", true, false},
    {State::ThrowMask, "mask-throw", false, false},
    {State::Climb, "climb", true, true},
    {State::ShootWater, "shoot", true, true},
    {State::LureLevel, "lure-level", true, false},
    {State::LureUp, "lure-up", true, true},
    {State::Cheer, "cheer", true, false},
    {State::Shocked, "shock", false, false},
};

}  // namespace

RH_ENUM_DEFINE_NAMED(CharacterSpineController::State, "CharacterSpineController.State", CHARACTER_SPINE_STATE_VALUES)

std::span<const CharacterSpineController::StateAnimation> CharacterSpineController::StateTable() { return STATES; }

const CharacterSpineController::StateAnimation* CharacterSpineController::FindState(State s) {
    const auto index = static_cast<int32_t>(s);
    // The lower bound matters because the enum is signed: a cast value of -1 would otherwise read
    // before the table.
    return index >= 0 && index < static_cast<int32_t>(std::size(STATES)) ? &STATES[index] : nullptr;
}

void CharacterSpineController::EnsureSkeleton() {
    if (!_skeletonController) {
        engine::Object* parent = container ? container.Get() : object();
        engine::Prefab set = engine::Prefab::Load(skeletonSetTemplate);
        engine::Object* instance = set ? engine::Instantiate(set, parent) : nullptr;
        if (!instance) {
            engine::Log::Error("[CharacterSpineController::EnsureSkeleton] No skeleton set template '{0}'", skeletonSetTemplate);
            // The controller stays unset, so the next call tries to load the template again.
            return;
        }
        // Removes any offset or scale stored in the template, so the set sits exactly on its
        // parent.
        instance->transform.SetLocalPosition({0, 0, 0});
        instance->transform.SetLocalScale({1, 1, 1});
        _skeletonController = instance->GetComponent<CharacterSpineSkeletonController>();
        instance->SetActive(true);
        if (!_skeletonController) return;
    }
    // A remembered skeleton whose object is switched off is no longer the one on show, so the set
    // is asked again.
    if (!_skeletonAnimation || !_skeletonAnimation->object()->activeSelf()) {
        engine::SkeletonAnimation* current = _skeletonController->active();
        if (!current) current = _skeletonController->SetSkeleton(CharacterTypeId::Female);
        // A set without a Female skeleton (the boss's has only his own) shows its first one.
        if (!current && !_skeletonController->skeletons.empty())
            current = _skeletonController->SetSkeleton(_skeletonController->skeletons.front().type);
        _skeletonAnimation = current;
    }
    // SetState skips a skeleton that isn't valid, so it is initialized before use.
    if (_skeletonAnimation && !_skeletonAnimation->valid()) _skeletonAnimation->Initialize();
}

void CharacterSpineController::SetSkin(const CharacterSkinData& data) {
    const State current = state;
    EnsureSkeleton();
    if (!_skeletonController) return;
    _skeletonAnimation = _skeletonController->SetSkeleton(CharacterIdExtensions::GetType(data.id));
    // If this type yields no skeleton, the state isn't replayed, and the next EnsureSkeleton picks
    // one again.
    if (!_skeletonAnimation || !_skeletonAnimation->Initialize()) return;
    SpineSkineUtils::SetCharacterSkin(*_skeletonAnimation, data);
    SetState(current, Direction::Left);
}

void CharacterSpineController::SetState(State newState, Direction newDirection) {
    EnsureSkeleton();
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton && skeleton->valid()) {
        engine::AnimationState& tracks = skeleton->state();
        // Queuing keeps the running loop from jumping back to its first frame, while the turn to a
        // new direction shows at once.
        if (state == State::Panic && newState == State::Panic) {
            if (skeleton->data()->FindAnimation("panic")) tracks.AddAnimation(TRACK, "panic", true, 0);
            skeleton->SetFlipX(newDirection == Direction::Right);
            direction = newDirection;
            return;
        }
        // Also drops queued entries, such as further panic loops, that would otherwise follow.
        tracks.ClearTrack(TRACK);
        if (const StateAnimation* row = FindState(newState)) {
            // A rig without the animation (named once by the rig check) keeps its set-up pose.
            if (skeleton->data()->FindAnimation(row->animation)) tracks.SetAnimation(TRACK, row->animation, row->loop);
            else skeleton->skeleton().SetToSetupPose();
            // Other rows keep the mirroring they find: after Run to the right, Idle stays
            // mirrored.
            if (row->facing) skeleton->SetFlipX(newDirection == Direction::Right);
        }
    }
    // Stored even when no skeleton was usable, so that a later SetSkin can play the state.
    direction = newDirection;
    state = newState;
}

std::string CharacterSpineController::DebugText() const {
    return "state=" + EnumName(state) + " direction=" + std::string(EnumName(direction));
}
