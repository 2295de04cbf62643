/*
 * Pairs the home and settings views with their mediators through the mediation binder. The
 * service, model and command steps have empty bodies because nothing is bound there for these
 * screens.
 */
#include "game/frontend/BindFrontend.h"

#include "game/frontend/HomeMediator.h"
#include "game/frontend/HomeView.h"
#include "game/frontend/SettingsMediator.h"
#include "game/frontend/SettingsView.h"
#include "mvc/MediationBinder.h"

void BindFrontend::Services(mvc::Injector&) {}

void BindFrontend::Models(mvc::Injector&) {}

void BindFrontend::Mediators(mvc::MediationBinder& mediators) {
    // RateUsView stays unbound: it gets no mediator.
    mediators.Bind<HomeView, HomeMediator>();
    mediators.Bind<SettingsView, SettingsMediator>();
}

void BindFrontend::Commands(mvc::CommandBinder&) {}
