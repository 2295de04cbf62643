/*
 * Forwards vehicle sounds to the shared AudioService, staying silent when there is none, and picks
 * between two regional sirens.
 */
#include "game/missions/VehicleSounds.h"

#include "game/audio/AudioIdHelper.h"
#include "game/audio/AudioService.h"
#include "game/language/Language.h"

namespace VehicleSounds {

void PlayEffect(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(id);
}

void PlayLoop(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayLoop(id);
}

void StopLoop(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->StopLoop(id);
}

// The language is read on each call, so a result kept by the caller does not follow a later
// change.
AudioId Siren(AudioId european, AudioId other) {
    return AudioIdHelper::UseEuropeanSound(Language::Instance().GetCurrent()) ? european : other;
}

}  // namespace VehicleSounds
