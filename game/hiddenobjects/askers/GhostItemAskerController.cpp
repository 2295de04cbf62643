/*
 * Runs the ghost with three routines that share one animation track: a random idle loop, a giggle
 * after a tap, and a timed asking sequence. _state tells how far a request has come, while
 * _shouldIdle tells whether the idle loop may run; together they decide what a tap does.
 * AskForItem stops the idling, and the asking sequence starts it again once the search has begun.
 * The endless hover runs beside all of this from Start until OnDestroy.
 */
#include "game/hiddenobjects/askers/GhostItemAskerController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "mvc/Context.h"

void GhostItemAskerController::Start() {
    SetBubbleVisible(false);
    if (engine::Object* body = characterContainer.Get()) {
        _hoverSequence = engine::Tweens::CreateSequence();
        // The hover changes only the local height, while flights change only x, so both can move
        // the same body at once.
        _hoverSequence.Append(engine::Tweens::LocalMoveY(body, HOVER_HEIGHT, HOVER_DURATION).SetEase(engine::Ease::InOutSine));
        _hoverSequence.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(body);
    }
    // An item may have been asked for before Start runs; idling now would replace the wave.
    if (_state == State::Inactive) {
        // Play ignores a skeleton that is not valid, so it is initialized before the first idle
        // animation.
        if (engine::SkeletonAnimation* s = spine.Get()) s->Initialize();
        StartIdle(false);
    }
}

void GhostItemAskerController::Play(const char* animation) {
    engine::SkeletonAnimation* s = spine.Get();
    if (s && s->valid()) s->state().SetAnimation(0, animation, true);
}

void GhostItemAskerController::StartIdle(bool forceMove) {
    _shouldIdle = true;
    StopRoutine(_idle);
    _idle = StartRoutine(IdleLoop(forceMove));
}

void GhostItemAskerController::StopIdle() {
    _shouldIdle = false;
    _movementTween.Kill(false);
    StopRoutine(_idle);
    _idle = {};
}

// Picks a new action each round. Steps 1 and 2 play "idle" and "stand", 4 and 5 try a flight, and
// the rest blink. With forceMove each round tries a flight, not just the first. Without a body or
// a usable node, the round falls back to a blink of 1 to 3 seconds.
engine::Routine GhostItemAskerController::IdleLoop(bool forceMove) {
    engine::Random& random = engine::Random::Shared();
    while (_shouldIdle) {
        float duration = random.Range(1.0f, 3.0f);
        int step = forceMove ? 4 : random.Range(0, 6);
        const char* animation = "blink";
        if (step == 1) animation = "idle";
        if (step == 2) animation = "stand";
        engine::Object* body = characterContainer.Get();
        if ((step == 4 || step == 5) && body && !movementNodes.empty()) {
            CharacterMovementPosition* node = movementNodes[static_cast<size_t>(random.Range(0, static_cast<int>(movementNodes.size())))].Get();
            if (node) {
                float from = body->transform.position().x, to = node->x();
                // The flight time follows from the distance: from x 2 to x 5 at 1 unit per second
                // takes 3 seconds, and the loop then waits just as long before its next choice.
                duration = std::abs(to - from) / FLIGHT_SPEED;
                if (engine::SkeletonAnimation* s = spine.Get()) s->SetFlipX(to < from);
                // The callback empties the handle so that flying() turns false; it uses this,
                // which is why OnDestroy kills the tween.
                _movementTween = engine::Tweens::MoveX(body, to, duration).SetEase(engine::Ease::InOutQuad).OnComplete([this] { _movementTween = {}; });
                animation = "fly";
            }
        }
        Play(animation);
        co_await engine::WaitSeconds(duration);
    }
}

void GhostItemAskerController::AskForItem(HiddenObjectItem* item) {
    engine::Log::Info("[GhostItemAskerController::AskForItem] Getting attention item={0}", item ? item->object()->name : std::string());
    StopIdle();
    Play(ANIMATION_ID_GETTING_ATTENTION);
    HoldItem(item);
    _state = State::GetAttention;
}

// The first tap clears _shouldIdle through StopIdle, so further taps during the giggle do nothing.
// Taps after SearchStarted match neither branch, although the ghost idles again by then.
void GhostItemAskerController::OnClick() {
    if (_state == State::Inactive && _shouldIdle) {
        StopIdle();
        StopRoutine(_tickle);
        _tickle = StartRoutine(Tickle());
    } else if (_state == State::GetAttention) {
        _state = State::AskForItem;
        _asking = StartRoutine(AskSequence());
    }
}

engine::Routine GhostItemAskerController::Tickle() {
    Play(ANIMATION_ID_TICKLE);
    co_await engine::WaitSeconds(TICKLE_DURATION);
    _tickle = {};
    // AskForItem does not stop a running giggle, so an item may have been asked for meanwhile. The
    // state check then keeps the idle loop from replacing the wave.
    if (_state == State::Inactive && !_shouldIdle) StartIdle(true);
}

engine::Routine GhostItemAskerController::AskSequence() {
    Play(ANIMATION_ID_ASK);
    SetBubbleVisible(true);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(AudioId::StaffAskForItem);
    co_await engine::WaitSeconds(ASK_DURATION);
    _asking = {};
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(AudioId::StaffAskForItem);
    SetBubbleVisible(false);
    // Set before the signal, so listeners already read SearchStarted. The signal comes only after
    // the full asking time.
    _state = State::SearchStarted;
    onSearchStarted.Raise();
    StartIdle(false);
}

void GhostItemAskerController::Clear() {
    _state = State::Inactive;
    DropItems();
}

void GhostItemAskerController::OnDestroy() {
    _hoverSequence.Kill(false);
    _movementTween.Kill(false);
    // Leaving the house while the ghost asks must not leave its voice looping.
    if (_state == State::AskForItem)
        if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(AudioId::StaffAskForItem);
}

std::string GhostItemAskerController::DebugText() const {
    std::string text = ItemAskerController::DebugText();
    if (_shouldIdle) text += " idle";
    if (flying()) text += " flying";
    return text;
}
