/*
 * Defines the name table of GameContextEvent from its value list.
 */
#include "game/core/GameContextEvent.h"

RH_ENUM_DEFINE(GameContextEvent, GAME_CONTEXT_EVENT_VALUES)
