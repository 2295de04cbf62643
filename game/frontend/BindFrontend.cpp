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
#include "game/frontend/SettingsMediator.h"
#include "game/frontend/SettingsView.h"
#include "mvc/CommandBinder.h"
#include "mvc/Injector.h"
#include "mvc/MediationBinder.h"

void BindFrontend::Services(mvc::Injector&) {}

void BindFrontend::Models(mvc::Injector& injector) { injector.BindSingleton<ParentLinks>(); }

void BindFrontend::Mediators(mvc::MediationBinder& mediators) {
    // RateUsView stays unbound: the game never raises the rating dialog on its own. To ask
    // returning players, bind it here (mediators.Bind<RateUsView, RateUsMediator>()) and
    // dispatch "UI_SCREENS_SHOW" with [RateUs] where ReviewState::ShouldReview() holds.
    mediators.Bind<HomeView, HomeMediator>();
    mediators.Bind<SettingsView, SettingsMediator>();
    mediators.Bind<ParentAreaView, ParentAreaMediator>();
    mediators.Bind<BannerView, BannerMediator>();
}

void BindFrontend::Commands(mvc::CommandBinder& commands) { commands.Bind(EventId::INIT_LANGUAGES).To<CountSessionCommand>(); }
