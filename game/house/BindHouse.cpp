#include "game/house/BindHouse.h"

void BindHouse::Services(mvc::Injector&) {}

void BindHouse::Models(mvc::Injector&) {}

void BindHouse::Mediators(mvc::MediationBinder&) {}

void BindHouse::Commands(mvc::CommandBinder&) {}
