#pragma once
// IdleCharacterController: a staff character's life while nobody needs it: it runs between its
// way points and pauses in between, by weighted steps; a tap tickles it (it giggles, then runs
// off). Others stop it for a while (an item asker while its character asks) and resume it; with
// a lock, every holder must resume before it starts again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
}
class CharacterMovementPosition;
class CharacterSpineController;

#define IDLE_CHARACTER_INTERNAL_STATE_VALUES(X) X(None, 0) X(Active, 1) X(Inactive, 2) X(Tickling, 3) X(Locked, 4)
#define IDLE_CHARACTER_STATE_VALUES(X) X(Moving, 0) X(Idle, 1) X(IdleSpecial, 2) X(Tickling, 3) X(Locked, 4)

class IdleCharacterController : public engine::Component {
public:
    enum class InternalState : int32_t { IDLE_CHARACTER_INTERNAL_STATE_VALUES(RH_ENUM_VALUE) };
    enum class State : int32_t { IDLE_CHARACTER_STATE_VALUES(RH_ENUM_VALUE) };
    // One idle behaviour with its weight and how long it lasts (seconds).
    struct StateConfiguration {
        State state = State::Idle;
        int32_t probability = 1;
        float durationMin = 1;
        float durationMax = 2;
    };

    // World units per second of a run to a way point.
    static constexpr float MOVEMENT_SPEED = 3.0f;
    // The spread of a run's duration (0.2: 80 % to 120 % of distance / speed).
    static constexpr float MOVEMENT_VARIANCE = 0.2f;
    // Way points closer than this to the character (world units) are not chosen.
    static constexpr float MIN_MOVE_DISTANCE = 1.0f;
    // Seconds from the start to the first step.
    static constexpr float START_DELAY = 0.1f;
    // A tickle lasts this long before the character runs off (seconds).
    static constexpr float TICKLE_MIN = 1.0f, TICKLE_MAX = 1.5f;

    engine::Ref<CharacterSpineController> spineCharacterController;
    // The object that moves (the character).
    engine::Ref<engine::Object> characterContainer;
    std::vector<engine::Ref<CharacterMovementPosition>> positions;
    std::vector<StateConfiguration> stateConfigurations;
    bool autostart = true;

    // Stops the behaviour: the running move stops where it is, the pending step and a tickle in
    // progress are cancelled. With `lockRestart` the caller holds the behaviour stopped until it
    // resumes it.
    void StopIdleAnimation(bool lockRestart);
    // Releases one lock; when none is left the behaviour starts again with a step at once.
    void ResumeIdleAnimation();
    // A tap on the character: only while it idles; it giggles, then runs to a new way point.
    void StartTickling();

    InternalState internalState() const { return _state; }
    int32_t restartLock() const { return _restartLock; }
    bool moving() const { return _currentTween.IsActive(); }
    // The behaviour of the last step taken, and how many steps were taken so far.
    State lastStep() const { return _lastStep; }
    int stepCount() const { return _stepCount; }

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "IdleCharacterController"; }
    // "state=Active lock=0 moving" and the like.
    std::string DebugText() const override;

private:
    void NextIdleStep();
    void StartNewMove();
    void ScheduleNextStep(float seconds);
    void KillMove();
    engine::Routine NextStepAfter(float seconds);
    engine::Routine EndTickleAfter(float seconds);

    InternalState _state = InternalState::None;
    engine::Tween _currentTween;
    int32_t _restartLock = 0;
    State _lastStep = State::Idle;
    int _stepCount = 0;
    engine::RoutineHandle _nextStep;
    engine::RoutineHandle _tickle;
};

RH_ENUM_FUNCTIONS(IdleCharacterController::InternalState)
RH_ENUM_FUNCTIONS(IdleCharacterController::State)
