/*
 * Flips an open and a closed object on each tap. Each change of state goes through Show, so the
 * flag and the two objects change together.
 */
#include "game/house/decorations/DoorDecoration.h"

#include "engine/core/Object.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void DoorDecoration::Awake() { Show(false); }

void DoorDecoration::Show(bool isOpen) {
    _isOpen = isOpen;
    if (engine::Object* o = open.Get()) o->SetActive(isOpen);
    if (engine::Object* c = closed.Get()) c->SetActive(!isOpen);
}

void DoorDecoration::OnTouch() {
    Show(!_isOpen);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(_isOpen ? audioIdOpen : audioIdClose);
    if (!_isOpen) return;
    // Close does not walk closeOnOpen, so doors that list each other cannot call back and forth.
    for (const auto& other : closeOnOpen)
        if (DoorDecoration* door = other.Get(); door && door != this) door->Close();
}

void DoorDecoration::Close() { Show(false); }
