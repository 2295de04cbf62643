/*
 * Plays the chosen music when the scene starts, or nothing when the context has no AudioService.
 */
#include "game/minigames/MiniGameMusic.h"

#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void MiniGameMusic::Start() {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayMusic(music);
}
