/*
 * Hands each execution on to ReviewState and keeps no state itself.
 */
#include "game/frontend/CountSessionCommand.h"

#include "game/frontend/ReviewState.h"

void CountSessionCommand::Execute() { ReviewState::CountSession(); }
