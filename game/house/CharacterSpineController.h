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
#include "game/house/CharacterDirection.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
class CharacterSpineSkeletonController;

class CharacterSpineController : public engine::Component {
public:
    using Direction = CharacterDirection;
    enum class State : int32_t {
        None = 0,
        Idle = 1,
        Walk = 2,
        Run = 3,
        Jump = 4,
        Slide = 5,
        IdleSpecial = 6,
        Wave = 7,
        Ask = 8,
        Panic = 9,
        Tickle = 10,
        StandMask = 11,
        RunMask = 12,
        TakeMaskOff = 13,
        StandMaskOff = 14,
        ThrowMask = 15,
        Climb = 16,
        ShootWater = 17,
        LureLevel = 18,
        LureUp = 19,
        Cheer = 20,
        Shocked = 21,
    };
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

const EnumInfo& EnumInfoOf(CharacterSpineController::State);
std::string EnumName(CharacterSpineController::State value);
