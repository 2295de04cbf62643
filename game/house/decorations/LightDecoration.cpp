/*
 * Keeps two objects in opposite states by one flag, drawn by chance in Awake and inverted by each
 * tap.
 */
#include "game/house/decorations/LightDecoration.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

// Range excludes its upper bound, so 0 and 1 each give half the starts.
void LightDecoration::Awake() { Show(engine::Random::Shared().Range(0, 2) == 0); }

void LightDecoration::Show(bool isOn) {
    _isOn = isOn;
    if (engine::Object* o = on.Get()) o->SetActive(isOn);
    if (engine::Object* o = off.Get()) o->SetActive(!isOn);
}

void LightDecoration::OnTouch() {
    Show(!_isOn);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(_isOn ? audioIdSwitchOn : audioIdSwitchOff);
}
