/*
 * Connects the house camera with the rest of the game in both directions. The view's zoom signals
 * go out as dispatcher events, and popup changes come in as input locks on the view. All three
 * connections live from OnRegister() to OnRemove().
 */
#include "game/house/camera/CameraControllerHouseMediator.h"

#include "engine/core/Log.h"
#include "game/core/EventId.h"
#include "game/house/camera/CameraControllerHouseView.h"
#include "game/ui/UIState.h"
#include "mvc/Dispatcher.h"
#include "mvc/Injector.h"

CameraControllerHouseMediator::CameraControllerHouseMediator(mvc::Injector& injector, CameraControllerHouseView& v)
    : view(v), uiState(injector.Get<UIState>()), _dispatcher(injector.Get<mvc::Dispatcher>()) {}

void CameraControllerHouseMediator::OnRegister() {
    _onZoomIn = view.onZoomIn.Connect([this] { OnZoomIn(); });
    _onZoomOut = view.onZoomOut.Connect([this] { OnZoomOut(); });
    _onPopupStatusChanged = _dispatcher.AddListener(EventId::UI_POPUP_STATUS_CHANGED, [this] { OnPopupStatusChanged(); });
}

void CameraControllerHouseMediator::OnRemove() {
    // Each callback captures `this`, so none may stay connected after removal.
    _onZoomIn.Disconnect();
    _onZoomOut.Disconnect();
    _onPopupStatusChanged.Disconnect();
}

void CameraControllerHouseMediator::OnZoomIn() {
    engine::Log::Info("[CameraControllerHouseMediator::OnZoomIn] Zooming in");
    _dispatcher.Dispatch(EventId::HOUSE_ZOOM_IN);
}

void CameraControllerHouseMediator::OnZoomOut() {
    engine::Log::Info("[CameraControllerHouseMediator::OnZoomOut] Zooming out");
    _dispatcher.Dispatch(EventId::HOUSE_ZOOM_OUT);
}

void CameraControllerHouseMediator::OnPopupStatusChanged() {
    // Locks only from a count of 0: a second popup event while one is open finds the count at 1
    // and adds nothing. The lock goes once no popup is active.
    if (uiState.popupActive() && view.lockCount() <= 0) view.LockInput();
    else if (view.lockCount() > 0 && !uiState.popupActive()) view.UnlockInput();
}
