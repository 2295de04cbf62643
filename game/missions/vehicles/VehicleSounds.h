#pragma once
// VehicleSounds: the sounds the mission vehicles play, through the game's audio service (from
// the context), with the siren of the player's language (European sirens for de, fr, it, nl, sv).

#include "game/audio/AudioId.h"

namespace VehicleSounds {
// Plays a one-shot effect; nothing when there is no audio service.
void PlayEffect(AudioId id);
void PlayLoop(AudioId id);
void StopLoop(AudioId id);
// The European or the other of two sirens, by the current language.
AudioId Siren(AudioId european, AudioId other);
}  // namespace VehicleSounds
