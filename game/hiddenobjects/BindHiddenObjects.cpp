#include "game/hiddenobjects/BindHiddenObjects.h"

void BindHiddenObjects::Services(mvc::Injector&) {}

void BindHiddenObjects::Models(mvc::Injector&) {}

void BindHiddenObjects::Mediators(mvc::MediationBinder&) {}

void BindHiddenObjects::Commands(mvc::CommandBinder&) {}
