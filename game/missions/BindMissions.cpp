#include "game/missions/BindMissions.h"

void BindMissions::Services(mvc::Injector&) {}

void BindMissions::Models(mvc::Injector&) {}

void BindMissions::Mediators(mvc::MediationBinder&) {}

void BindMissions::Commands(mvc::CommandBinder&) {}
