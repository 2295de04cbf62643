#pragma once
// CameraControllerHouseMediator: turns the camera's zoom changes into HOUSE_ZOOM_IN and
// HOUSE_ZOOM_OUT, and holds one input lock of its own while a popup is open.

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}
class CameraControllerHouseView;
class UIState;

class CameraControllerHouseMediator : public mvc::Mediator {
public:
    CameraControllerHouseMediator(mvc::Injector& injector, CameraControllerHouseView& view);

    CameraControllerHouseView& view;
    UIState& uiState;

    void OnRegister() override;
    void OnRemove() override;
    void OnZoomIn();
    void OnZoomOut();
    void OnPopupStatusChanged();

private:
    mvc::Dispatcher& _dispatcher;
    engine::Connection _onZoomIn, _onZoomOut, _onPopupStatusChanged;
};
