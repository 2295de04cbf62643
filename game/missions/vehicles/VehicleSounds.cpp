/*
 * Looks up the audio service and the language in the context on each call, so no pointer is kept
 * that could outlive them.
 */
#include "game/missions/vehicles/VehicleSounds.h"

#include "game/audio/AudioIdHelper.h"
#include "game/audio/AudioService.h"
#include "game/language/Language.h"
#include "mvc/Context.h"

namespace VehicleSounds {

void PlayEffect(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(id);
}

void PlayLoop(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(id);
}

void StopLoop(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(id);
}

AudioId Siren(AudioId european, AudioId other) {
    // Without a language in the context the choice falls to `other`.
    const Language* language = mvc::FindInContext<Language>();
    return language && AudioIdHelper::UseEuropeanSound(language->GetCurrent()) ? european : other;
}

}  // namespace VehicleSounds
