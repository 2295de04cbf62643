#pragma once
// MinigameLoaderMediator: arms its entrance between HOUSE_ZOOM_IN and HOUSE_ZOOM_OUT. An armed
// tap stores the scene swap as the curtain's continue action and shows the curtain; a scene
// that cannot be loaded leaves the child in the house with the curtain open again.

#include <string>

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}  // namespace mvc
class MinigameLoaderView;
class UIState;

class MinigameLoaderMediator : public mvc::Mediator {
public:
    MinigameLoaderMediator(mvc::Injector& injector, MinigameLoaderView& view);

    MinigameLoaderView& view;
    UIState& uiState;

    void OnRegister() override;
    void OnRemove() override;

    // Arm / disarm the entrance.
    void OnZoomIn();
    void OnZoomOut();
    // Covers the screen, then swaps the house for `targetScene`.
    void OnGameTriggerClick(const std::string& targetScene);
    // True while taps on the entrance enter its game.
    bool armed() const { return _onGameTrigger.connected(); }

private:
    mvc::Dispatcher& _dispatcher;
    engine::Connection _onZoomIn, _onZoomOut, _onGameTrigger;
};
