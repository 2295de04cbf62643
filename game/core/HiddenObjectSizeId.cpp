/*
 * Defines the name table of HiddenObjectSizeId from its value list.
 */
#include "game/core/HiddenObjectSizeId.h"

RH_ENUM_DEFINE(HiddenObjectSizeId, HIDDEN_OBJECT_SIZE_ID_VALUES)
