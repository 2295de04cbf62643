#pragma once
// CharacterSpineController: plays a staff character's animations by state. It makes the
// character's skeleton set from its template on first use, selects the skeleton of the
// character's body type, dresses it (SetSkin) and maps each State to a named animation on
// track 0 with its looping and whether it faces the requested direction.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/EnumExtensions.h"
#include "game/core/CharacterDirection.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class CharacterSpineSkeletonController;

#define CHARACTER_SPINE_STATE_VALUES(X)                                                                      \
    X(None, 0) X(Idle, 1) X(Walk, 2) X(Run, 3) X(Jump, 4) X(Slide, 5) X(IdleSpecial, 6) X(Wave, 7) X(Ask, 8) \
    X(Panic, 9) X(Tickle, 10) X(StandMask, 11) X(RunMask, 12) X(TakeMaskOff, 13) X(StandMaskOff, 14)     \
    X(ThrowMask, 15) X(Climb, 16) X(ShootWater, 17) X(LureLevel, 18) X(LureUp, 19) X(Cheer, 20) X(Shocked, 21)

class CharacterSpineController : public engine::Component {
public:
    using Direction = CharacterDirection;
    enum class State : int32_t { CHARACTER_SPINE_STATE_VALUES(RH_ENUM_VALUE) };
    // One row of the state table: the animation a state plays.
    struct StateAnimation {
        State state;
        const char* animation;
        bool loop;
        bool facing;  // the requested direction mirrors the drawing
    };
    // The template of the skeleton set, a resource path of a registered prefab.
    static constexpr const char* SKELETON_SET_TEMPLATE = "Prefabs/Characters/CharacterSkeletons";
    static constexpr int TRACK = 0;

    // The 22 states in value order.
    static std::span<const StateAnimation> StateTable();
    // The row of `state`, or null for a value outside the table.
    static const StateAnimation* FindState(State state);

    Direction direction = Direction::Left;
    State state = State::None;
    // Where the skeleton set is placed (this object when unset).
    engine::Ref<engine::Object> container;
    std::string skeletonSetTemplate = SKELETON_SET_TEMPLATE;

    // Starts the animation of `newState` on track 0 (see the table); Panic while in Panic queues
    // another loop instead. Facing states mirror the drawing for Right (the drawings face left).
    void SetState(State newState, Direction newDirection);
    // Selects the skeleton of the character's type anew, dresses it as `data` says and plays the
    // current state again facing left.
    void SetSkin(const CharacterSkinData& data);

    // The active skeleton (null before the first state or skin change).
    engine::SkeletonAnimation* skeletonAnimation() const { return _skeletonAnimation.Get(); }
    CharacterSpineSkeletonController* skeletonController() const { return _skeletonController.Get(); }

    const char* TypeName() const override { return "CharacterSpineController"; }
    std::string DebugText() const override;

private:
    void EnsureSkeleton();
    engine::Ref<CharacterSpineSkeletonController> _skeletonController;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
};

RH_ENUM_FUNCTIONS(CharacterSpineController::State)
