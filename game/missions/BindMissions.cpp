#include "game/missions/BindMissions.h"

#include "game/missions/FinishedMissionMediator.h"
#include "game/missions/FinishedMissionView.h"
#include "mvc/MediationBinder.h"

void BindMissions::Services(mvc::Injector&) {}

void BindMissions::Models(mvc::Injector&) {}

void BindMissions::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<FinishedMissionView, FinishedMissionMediator>();
}

void BindMissions::Commands(mvc::CommandBinder&) {}
