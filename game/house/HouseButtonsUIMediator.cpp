/*
 * Switches between the home button and the zoom-out button as the house camera zooms, so that each
 * event shows one and hides the other. The listeners are added in OnRegister and removed by their
 * tokens in OnRemove.
 */
#include "game/house/HouseButtonsUIMediator.h"

#include "game/core/EventId.h"
#include "game/house/HouseButtonsUIView.h"
#include "mvc/Injector.h"

HouseButtonsUIMediator::HouseButtonsUIMediator(mvc::Injector& injector, HouseButtonsUIView& v)
    : view(v), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void HouseButtonsUIMediator::OnRegister() {
    _zoomInToken = _dispatcher.AddListener(EventId::HOUSE_ZOOM_IN, [this] { OnZoomIn(); });
    _zoomOutToken = _dispatcher.AddListener(EventId::HOUSE_ZOOM_OUT, [this] { OnZoomOut(); });
}

void HouseButtonsUIMediator::OnRemove() {
    // The listeners capture this mediator, so they must be gone before it is.
    _dispatcher.RemoveListener(_zoomInToken);
    _dispatcher.RemoveListener(_zoomOutToken);
}

void HouseButtonsUIMediator::OnZoomIn() {
    view.SetHomeButtonVisible(false);
    view.SetZoomOutButtonVisible(true);
}

void HouseButtonsUIMediator::OnZoomOut() {
    view.SetHomeButtonVisible(true);
    view.SetZoomOutButtonVisible(false);
}
