/*
 * Defines the name table of EventId from its value list.
 */
#include "game/core/EventId.h"

RH_ENUM_DEFINE(EventId, EVENT_ID_VALUES)
