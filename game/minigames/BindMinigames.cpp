/*
 * Provides the four binding functions with empty bodies, so they bind nothing.
 */
#include "game/minigames/BindMinigames.h"

void BindMinigames::Services(mvc::Injector&) {}

void BindMinigames::Models(mvc::Injector&) {}

void BindMinigames::Mediators(mvc::MediationBinder&) {}

void BindMinigames::Commands(mvc::CommandBinder&) {}
