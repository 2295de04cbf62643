#include "game/missions/BindMissions.h"

#include "game/core/EventId.h"
#include "game/missions/MissionMediator.h"
#include "game/missions/MissionView.h"
#include "game/missions/SelectMissionScene.h"
#include "mvc/CommandBinder.h"
#include "mvc/MediationBinder.h"

void BindMissions::Services(mvc::Injector&) {}

// The Mission record is shared with the house and the home screen: core binds it.
void BindMissions::Models(mvc::Injector&) {}

void BindMissions::Mediators(mvc::MediationBinder& mediators) { mediators.Bind<MissionView, MissionMediator>(); }

void BindMissions::Commands(mvc::CommandBinder& commands) { commands.Bind(EventId::MISSION_SELECT_SCENE).To<SelectMissionScene>(); }
