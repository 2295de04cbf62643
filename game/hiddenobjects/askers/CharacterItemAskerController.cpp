/*
 * Drives a staff character through one request as a small state machine: Inactive, GetAttention,
 * AskForItem, SearchStarted. AskForItem starts a repeating sound loop, a tap moves on to a timed
 * asking sequence, and Clear returns to Inactive from any state. The routines and the tap handler
 * share _state, which both decides what a tap does and ends the attention loop. The idle animation
 * is stopped when the request begins and resumed once, either at the end of the asking sequence or
 * in Clear.
 */
#include "game/hiddenobjects/askers/CharacterItemAskerController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/audio/AudioService.h"
#include "game/hiddenobjects/items/HiddenObjectItem.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/characters/IdleCharacterController.h"
#include "mvc/Context.h"

void CharacterItemAskerController::Awake() {
    _state = State::Inactive;
    SetBubbleVisible(false);
}

// The idle animation is stopped before the wave is set, so that the two do not compete for the
// character.
void CharacterItemAskerController::AskForItem(HiddenObjectItem* item) {
    engine::Log::Info("[CharacterItemAskerController::AskForItem] Getting attention item={0}", item ? item->object()->name : std::string());
    if (IdleCharacterController* idle = idleCharacterController.Get()) idle->StopIdleAnimation(true);
    if (CharacterSpineController* spine = spineCharacterController.Get())
        spine->SetState(CharacterSpineController::State::Wave, CharacterDirection::Left);
    HoldItem(item);
    // The state must be set before the loop starts, since the loop runs only while it reads
    // GetAttention.
    _state = State::GetAttention;
    StopRoutine(_attention);  // one attention loop at a time, also when asked again at once
    _attention = StartRoutine(GetAttentionLoop());
}

// The state is tested only between pauses. A tap one second into a four second pause therefore
// lets the routine sleep three seconds more, after which it ends without another sound.
engine::Routine CharacterItemAskerController::GetAttentionLoop() {
    while (_state == State::GetAttention) {
        float pause = engine::Random::Shared().Range(ATTENTION_PAUSE_MIN, ATTENTION_PAUSE_MAX);
        if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::StaffGettingAttention);
        co_await engine::WaitSeconds(pause);
    }
}

void CharacterItemAskerController::OnClick() {
    if (_state != State::GetAttention) return;
    _state = State::AskForItem;
    _asking = StartRoutine(AskSequence());
}

engine::Routine CharacterItemAskerController::AskSequence() {
    if (CharacterSpineController* spine = spineCharacterController.Get())
        spine->SetState(CharacterSpineController::State::Ask, CharacterDirection::Left);
    SetBubbleVisible(true);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(AudioId::StaffAskForItem);
    // Raised before the wait, so the search can begin while the bubble and voice still run;
    // listeners see the state AskForItem, not yet SearchStarted.
    onSearchStarted.Raise();
    co_await engine::WaitSeconds(ASK_DURATION);
    _asking = {};
    SetBubbleVisible(false);
    if (IdleCharacterController* idle = idleCharacterController.Get()) idle->ResumeIdleAnimation();
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(AudioId::StaffAskForItem);
    _state = State::SearchStarted;
}

// The old state decides what has to be undone, so both checks come before the reset to Inactive.
// After SearchStarted the sequence has already hidden the bubble, stopped the voice and resumed
// the idle animation, and only the held item is left to drop.
void CharacterItemAskerController::Clear() {
    if (_state == State::AskForItem) {
        StopRoutine(_asking);
        _asking = {};
        SetBubbleVisible(false);
        if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(AudioId::StaffAskForItem);
    }
    if (_state == State::AskForItem || _state == State::GetAttention)
        if (IdleCharacterController* idle = idleCharacterController.Get()) idle->ResumeIdleAnimation();
    _state = State::Inactive;
    DropItems();
}

void CharacterItemAskerController::OnDestroy() {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(AudioId::StaffAskForItem);
}
