/*
 * Pairs the two mini-game views with their mediators, the only bindings made here.
 */
#include "game/minigames/BindMinigames.h"

#include "game/minigames/MiniGameMediator.h"
#include "game/minigames/MiniGameView.h"
#include "game/minigames/MinigameLoaderMediator.h"
#include "game/minigames/MinigameLoaderView.h"
#include "mvc/MediationBinder.h"

// Defined though empty, because RH_BIND_ENTRY_FUNCTIONS declares it and a call would not link
// without a body.
void BindMinigames::Services(mvc::Injector&) {}

void BindMinigames::Models(mvc::Injector&) {}

void BindMinigames::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<MinigameLoaderView, MinigameLoaderMediator>();
    mediators.Bind<MiniGameView, MiniGameMediator>();
}

void BindMinigames::Commands(mvc::CommandBinder&) {}
