/*
 * Passes the header's value list to RH_ENUM_DEFINE, so both share it.
 */
#include "game/audio/AudioLocalizationId.h"

RH_ENUM_DEFINE(AudioLocalizationId, AUDIO_LOCALIZATION_ID_VALUES)
