/*
 * Expands the header's value list again for the enum's definitions.
 */
#include "game/audio/AudioId.h"

RH_ENUM_DEFINE(AudioId, AUDIO_ID_VALUES)
