/*
 * Listens for the two house zoom events between OnRegister() and OnRemove() and passes each on to
 * the view as a pair of show and hide calls, so one button replaces the other.
 */
#include "game/house/buttons/HouseButtonsUIMediator.h"

#include "game/core/EventId.h"
#include "game/house/buttons/HouseButtonsUIView.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

HouseButtonsUIMediator::HouseButtonsUIMediator(mvc::Injector& injector, HouseButtonsUIView& v)
    : view(v), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void HouseButtonsUIMediator::OnRegister() {
    _onZoomIn = _dispatcher.AddListener(EventId::HOUSE_ZOOM_IN, [this] { OnZoomIn(); });
    _onZoomOut = _dispatcher.AddListener(EventId::HOUSE_ZOOM_OUT, [this] { OnZoomOut(); });
}

void HouseButtonsUIMediator::OnRemove() {
    // The listeners capture `this`, so they must be gone before the mediator is.
    _onZoomIn.Disconnect();
    _onZoomOut.Disconnect();
}

void HouseButtonsUIMediator::OnZoomIn() {
    view.SetHomeButtonVisible(false);
    view.SetZoomOutButtonVisible(true);
}

void HouseButtonsUIMediator::OnZoomOut() {
    view.SetHomeButtonVisible(true);
    view.SetZoomOutButtonVisible(false);
}
