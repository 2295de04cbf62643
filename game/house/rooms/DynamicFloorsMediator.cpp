/*
 * Waits for the view's onStart signal, then hands the view the keys of the configured rooms as
 * room ids.
 */
#include "game/house/rooms/DynamicFloorsMediator.h"

#include "game/core/Configuration.h"
#include "game/house/rooms/DynamicFloorsView.h"
#include "mvc/Injector.h"

DynamicFloorsMediator::DynamicFloorsMediator(mvc::Injector& injector, DynamicFloorsView& v)
    : view(v), configuration(injector.Get<Configuration>()) {}

void DynamicFloorsMediator::OnRegister() { _onStart = view.onStart.Connect([this] { OnStart(); }); }

// The handler captures this, so it must not stay connected after removal.
void DynamicFloorsMediator::OnRemove() { _onStart.Disconnect(); }

void DynamicFloorsMediator::OnStart() {
    view.Setup(configuration.hiddenObject.rooms.Keys());
}
