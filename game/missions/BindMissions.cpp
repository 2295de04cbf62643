#include "game/missions/BindMissions.h"

#include "game/core/EventId.h"
#include "game/missions/end/FinishedMissionMediator.h"
#include "game/missions/ForcedMission.h"
#include "game/missions/end/FinishedMissionView.h"
#include "game/missions/MissionMediator.h"
#include "game/missions/MissionView.h"
#include "game/missions/SelectMissionScene.h"
#include "mvc/CommandBinder.h"
#include "game/missions/alarm/AlertButtonMediator.h"
#include "game/missions/alarm/AlertButtonView.h"
#include "game/missions/alarm/AlertMediator.h"
#include "game/missions/alarm/AlertView.h"
#include "mvc/MediationBinder.h"

void BindMissions::Services(mvc::Injector&) {}

// The Mission record is shared with the house and the home screen: core binds it. The
// development choice of the driver's "force-mission" is the missions' own.
void BindMissions::Models(mvc::Injector& injector) { injector.BindSingleton<ForcedMission>(); }

void BindMissions::Mediators(mvc::MediationBinder& mediators) {
    mediators.Bind<MissionView, MissionMediator>();
    mediators.Bind<AlertView, AlertMediator>();
    mediators.Bind<AlertButtonView, AlertButtonMediator>();
    mediators.Bind<FinishedMissionView, FinishedMissionMediator>();
}

void BindMissions::Commands(mvc::CommandBinder& commands) { commands.Bind(EventId::MISSION_SELECT_SCENE).To<SelectMissionScene>(); }
