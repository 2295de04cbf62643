#include "game/missions/BindMissions.h"

#include "game/missions/AlertButtonMediator.h"
#include "game/missions/AlertButtonView.h"
#include "game/missions/AlertMediator.h"
#include "game/missions/AlertView.h"
#include "mvc/MediationBinder.h"

void BindMissions::Services(mvc::Injector&) {}

void BindMissions::Models(mvc::Injector&) {}

void BindMissions::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<AlertView, AlertMediator>();
    mediators.Bind<AlertButtonView, AlertButtonMediator>();
}

void BindMissions::Commands(mvc::CommandBinder&) {}
