/*
 * Expands the value list of UIScreenId into the enum's out-of-line definitions.
 */
#include "game/ui/UIScreenId.h"

RH_ENUM_DEFINE(UIScreenId, UI_SCREEN_ID_VALUES)
