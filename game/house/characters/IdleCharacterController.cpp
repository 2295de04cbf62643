/*
 * Keeps a character busy with a chain of steps in which each step arranges the next. NextIdleStep
 * draws a configuration by weight: a pause schedules its successor through a routine, a run
 * continues from its tween's completion callback. Stopping therefore means cancelling the tween,
 * _nextStep and _tickle, whichever is pending. _state decides whether steps and tickles may begin,
 * while _restartLock counts the holders that keep the character stopped.
 */
#include "game/house/characters/IdleCharacterController.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/core/AnimationUtils.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/characters/CharacterSpineController.h"
#include "mvc/Context.h"

RH_ENUM_DEFINE_NAMED(IdleCharacterController::InternalState, "IdleCharacterController.InternalState",
                     IDLE_CHARACTER_INTERNAL_STATE_VALUES)
RH_ENUM_DEFINE_NAMED(IdleCharacterController::State, "IdleCharacterController.State", IDLE_CHARACTER_STATE_VALUES)

void IdleCharacterController::Start() {
    // A lock may already be held when Start runs; the character then waits for ResumeIdleAnimation
    // to release the last one.
    if (autostart && _restartLock <= 0) {
        _state = InternalState::Active;
        ScheduleNextStep(START_DELAY);
    }
}

void IdleCharacterController::OnDestroy() { KillMove(); }

void IdleCharacterController::ScheduleNextStep(float seconds) {
    // Replaces a step that is still waiting, so that two chains of steps do not run side by side.
    StopRoutine(_nextStep);
    _nextStep = StartRoutine(NextStepAfter(seconds));
}

engine::Routine IdleCharacterController::NextStepAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Cleared before the step, because NextIdleStep may store a new handle here that clearing
    // afterwards would lose.
    _nextStep = {};
    NextIdleStep();
}

void IdleCharacterController::NextIdleStep() {
    if (_state != InternalState::Active || stateConfigurations.empty()) return;
    int32_t total = 0;
    for (const StateConfiguration& c : stateConfigurations) total += c.probability;
    const int32_t r = engine::Random::Shared().Range(0, total);
    // The last entry stands in when no running sum gets above r. With weights 3, 1 and 2 the total
    // is 6: r from 0 to 2 picks the first entry, 3 the second (sum 4), 4 and 5 the third.
    const StateConfiguration* chosen = &stateConfigurations.back();
    int32_t sum = 0;
    for (const StateConfiguration& c : stateConfigurations) {
        sum += c.probability;
        if (sum > r) {
            chosen = &c;
            break;
        }
    }
    const float duration = engine::Random::Shared().Range(chosen->durationMin, chosen->durationMax);
    _lastStep = chosen->state;
    ++_stepCount;
    CharacterSpineController* spine = spineCharacterController.Get();
    // A run gets its length from the distance, so the drawn duration counts for pauses only. Its
    // completion callback takes the next step, so none is scheduled here.
    if (chosen->state == State::Moving) {
        StartNewMove();
        return;
    }
    if (spine)
        spine->SetState(chosen->state == State::IdleSpecial ? CharacterSpineController::State::IdleSpecial
                                                            : CharacterSpineController::State::Idle,
                        spine->direction);
    ScheduleNextStep(duration);
}

void IdleCharacterController::StartNewMove() {
    engine::Object* mover = characterContainer.Get();
    if (!mover) return;
    const engine::Vec3 from = mover->transform.position();
    std::vector<engine::Vec3> targets;
    for (const auto& p : positions) {
        if (!p) continue;
        const engine::Vec3 to = p->position();
        const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
        // Squared lengths are compared, which avoids the square root. The test also drops the way
        // point the character is standing on.
        if (dx * dx + dy * dy + dz * dz > MIN_MOVE_DISTANCE * MIN_MOVE_DISTANCE) targets.push_back(to);
    }
    if (targets.empty()) return;  // nothing more until resumed or tickled
    const engine::Vec3 to = targets[engine::Random::Shared().Range(0, static_cast<int>(targets.size()))];
    // Only the x coordinates go in: from x = 0 to x = 6 at speed 3 a run takes about 2 seconds,
    // between 1.6 and 2.4 with the variance.
    const float duration = AnimationUtils::GetDuration(from.x, to.x, MOVEMENT_SPEED, MOVEMENT_VARIANCE);
    KillMove();
    _currentTween = engine::Tweens::Move(mover, to, duration).SetEase(engine::Ease::Linear).OnComplete([this] {
        // Emptied first, since the next step may be a run that stores its own tween here.
        _currentTween = {};
        NextIdleStep();
    });
    if (CharacterSpineController* spine = spineCharacterController.Get())
        spine->SetState(CharacterSpineController::State::Run, AnimationUtils::GetDirection(from.x, to.x));
}

void IdleCharacterController::KillMove() {
    if (_currentTween.IsActive()) _currentTween.Kill(false);
    _currentTween = {};
}

void IdleCharacterController::StartTickling() {
    if (_state != InternalState::Active) return;
    // Has to come before the state change below, because this call leaves the state Inactive. No
    // lock is taken, so the tickle can end by itself.
    StopIdleAnimation(false);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::StaffTickle);
    if (CharacterSpineController* spine = spineCharacterController.Get())
        spine->SetState(CharacterSpineController::State::Tickle, spine->direction);
    _state = InternalState::Tickling;
    _tickle = StartRoutine(EndTickleAfter(engine::Random::Shared().Range(TICKLE_MIN, TICKLE_MAX)));
}

engine::Routine IdleCharacterController::EndTickleAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    _tickle = {};
    _state = InternalState::Active;
    // Runs off without a weighted draw, so _lastStep and _stepCount do not change for this move.
    StartNewMove();
}

void IdleCharacterController::StopIdleAnimation(bool lockRestart) {
    KillMove();
    StopRoutine(_nextStep);
    StopRoutine(_tickle);
    _nextStep = _tickle = {};
    _state = InternalState::Inactive;
    if (lockRestart) {
        _state = InternalState::Locked;
        // Two locking calls make the count 2; the first resume lowers it to 1 and returns, the
        // second lowers it to 0 and restarts the steps.
        _restartLock += 1;
    }
}

void IdleCharacterController::ResumeIdleAnimation() {
    if (_restartLock > 0) {
        const int32_t before = _restartLock;
        _restartLock -= 1;
        if (before > 1) return;  // others still hold it
    }
    // Also reached when no lock was held, perhaps in the middle of a run or a tickle, so whatever
    // is pending is cancelled before a new chain begins.
    KillMove();
    StopRoutine(_nextStep);
    StopRoutine(_tickle);
    _nextStep = _tickle = {};
    _state = InternalState::Active;
    NextIdleStep();
}

std::string IdleCharacterController::DebugText() const {
    std::string text = "state=" + EnumName(_state) + " lock=" + std::to_string(_restartLock);
    if (moving()) text += " moving";
    if (_stepCount > 0) text += " last=" + EnumName(_lastStep);
    return text;
}
