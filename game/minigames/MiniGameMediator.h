#pragma once
// MiniGameMediator: on registration uncovers the mini-game, stops the house music and makes the
// back key return to the house; the return plays the click and swaps the scenes behind the
// curtain. A swap that cannot load its scene leaves the child in the game with the curtain
// open and the back key armed again.

#include <string>

#include "engine/core/Connection.h"
#include "mvc/Mediator.h"

namespace mvc {
class Dispatcher;
class Injector;
}  // namespace mvc
class AudioService;
class MiniGameView;
class UIState;

class MiniGameMediator : public mvc::Mediator {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "MiniGame";

    MiniGameMediator(mvc::Injector& injector, MiniGameView& view);

    MiniGameView& view;
    UIState& uiState;
    AudioService& audioService;

    void OnRegister() override;
    void OnRemove() override;

    // Click, curtain, then "05_House" in place of the mini-game.
    void OnBackToHouse();
    // Click, curtain, then the mini-game's scene anew.
    void OnReplay();

private:
    // Stores the swap to `targetScene` as the curtain's continue action and shows the curtain.
    void SwitchBehindCurtain(const std::string& targetScene);
    void AddBackButtonAction();

    mvc::Dispatcher& _dispatcher;
    engine::Connection _onBackToHouse, _onReplay;
};
