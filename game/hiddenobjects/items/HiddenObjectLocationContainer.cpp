/*
 * Switches a closet between closed and open on taps, starting closed on Awake. Changes go through
 * SetState, so the decorations and the place inside switch together; references that are not set
 * are skipped.
 */
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"

#include "engine/core/Object.h"
#include "game/audio/AudioService.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "mvc/Context.h"

RH_ENUM_DEFINE_NAMED(HiddenObjectLocationContainer::State, "HiddenObjectLocationContainer.State",
                     HIDDEN_OBJECT_LOCATION_CONTAINER_STATE_VALUES)

void HiddenObjectLocationContainer::Awake() { SetState(State::Active); }

void HiddenObjectLocationContainer::OnTouch() {
    AudioService* audio = mvc::FindInContext<AudioService>();
    if (_state == State::Active) {
        if (audio) audio->PlayEffect(audioIdOpen);
        SetState(State::Inactive);
        return;
    }
    const HiddenObjectLocation* place = hiddenObjectLocation.Get();
    // An armed place keeps the closet open and the tap makes no sound, so the item being searched
    // for can't be shut away.
    if (place && place->touchIsActive()) return;
    if (audio) audio->PlayEffect(audioIdClose);
    SetState(State::Active);
}

void HiddenObjectLocationContainer::SetState(State newState) {
    _state = newState;
    if (engine::Object* closed = closedDecoration.Get()) closed->SetActive(newState == State::Active);
    if (engine::Object* open = openDecoration.Get()) open->SetActive(newState == State::Inactive);
    // Only the object is switched; the place keeps its item and its armed flag.
    if (HiddenObjectLocation* place = hiddenObjectLocation.Get()) place->object()->SetActive(newState == State::Inactive);
}

std::string HiddenObjectLocationContainer::DebugText() const { return "state=" + EnumName(_state); }
