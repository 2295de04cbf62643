/*
 * Declares the link between the house zoom events and the button view, both held by reference and
 * so required to outlive the mediator.
 */
#pragma once
// HouseButtonsUIMediator: swaps the corner buttons on HOUSE_ZOOM_IN and HOUSE_ZOOM_OUT.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class HouseButtonsUIView;

class HouseButtonsUIMediator : public mvc::Mediator {
public:
    HouseButtonsUIMediator(mvc::Injector& injector, HouseButtonsUIView& view);

    HouseButtonsUIView& view;

    void OnRegister() override;
    void OnRemove() override;
    void OnZoomIn();
    void OnZoomOut();

private:
    mvc::Dispatcher& _dispatcher;
    // Kept from OnRegister() so that OnRemove() can disconnect them.
    engine::Connection _onZoomIn, _onZoomOut;
};
