#include "game/house/BindHouse.h"

#include "game/house/CharacterSetupMediator.h"
#include "game/house/CharacterSetupView.h"
#include "mvc/MediationBinder.h"

void BindHouse::Services(mvc::Injector&) {}

void BindHouse::Models(mvc::Injector&) {}

void BindHouse::Mediators(mvc::MediationBinder& mediators) { mediators.Bind<CharacterSetupView, CharacterSetupMediator>(); }

void BindHouse::Commands(mvc::CommandBinder&) {}
