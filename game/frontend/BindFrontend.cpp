#include "game/frontend/BindFrontend.h"

#include "game/core/EventId.h"
#include "game/frontend/BannerMediator.h"
#include "game/frontend/BannerView.h"
#include "game/frontend/CountSessionCommand.h"
#include "game/frontend/HomeMediator.h"
#include "game/frontend/HomeView.h"
#include "game/frontend/ParentAreaMediator.h"
#include "game/frontend/ParentAreaView.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/ReviewState.h"
#include "game/frontend/SettingsMediator.h"
#include "game/frontend/SettingsView.h"
#include "mvc/CommandBinder.h"
#include "mvc/Injector.h"
#include "mvc/MediationBinder.h"

void BindFrontend::Services(mvc::Injector&) {}

void BindFrontend::Models(mvc::Injector& injector) {
    injector.BindSingleton<ParentLinks>();
    injector.BindSingleton<RatingPrompt>();
}

void BindFrontend::Mediators(mvc::MediationBinder& mediators) {
    // RateUsView stays unbound: the game never raises the rating dialog on its own. Binding it
    // here (mediators.Bind<RateUsView, RateUsMediator>()) turns the prompt on: the dialog then
    // asks on the home screen once per app start while ReviewState::ShouldReview() holds.
    mediators.Bind<HomeView, HomeMediator>();
    mediators.Bind<SettingsView, SettingsMediator>();
    mediators.Bind<ParentAreaView, ParentAreaMediator>();
    mediators.Bind<BannerView, BannerMediator>();
}

void BindFrontend::Commands(mvc::CommandBinder& commands) { commands.Bind(EventId::INIT_LANGUAGES).To<CountSessionCommand>(); }
