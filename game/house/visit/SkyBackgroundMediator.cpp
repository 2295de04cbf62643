/*
 * Passes the house's current sky id to the view when the view raises onStart, through a
 * subscription held from OnRegister to OnRemove.
 */
#include "game/house/visit/SkyBackgroundMediator.h"

#include "engine/core/Log.h"
#include "game/house/visit/House.h"
#include "game/house/visit/SkyBackgroundView.h"
#include "mvc/Injector.h"

SkyBackgroundMediator::SkyBackgroundMediator(mvc::Injector& injector, SkyBackgroundView& v) : view(v), house(injector.Get<House>()) {}

void SkyBackgroundMediator::OnRegister() { _onStart = view.onStart.Connect([this] { OnStart(); }); }

void SkyBackgroundMediator::OnRemove() { _onStart.Disconnect(); }

void SkyBackgroundMediator::OnStart() {
    engine::Log::Info("[SkyBackgroundMediator::OnStart] Setting up sky background for id={0}", house.currentSkyBackground);
    // The id is read when the signal fires, so a change of currentSkyBackground after registration
    // still counts.
    view.SetUp(house.currentSkyBackground);
}
