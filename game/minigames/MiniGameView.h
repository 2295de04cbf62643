#pragma once
// MiniGameView: the frame of a mini-game scene, one in each. Its back control (and the back
// key, through its mediator) returns to the house behind the curtain; the replay control plays
// the scene again behind the curtain.

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "mvc/View.h"

class MiniGameView : public mvc::View {
public:
    // Raised when the child asks to return to the house.
    engine::Signal<> onBackToHouse;
    // Raised when the child asks for another game.
    engine::Signal<> onReplay;
    // The scene this view lives in, unloaded on return (scene data).
    std::string sceneName;

    // Bound to the scene's back control.
    void OnBackToHouse() { onBackToHouse.Raise(); }
    // Bound to the scene's replay control, where it has one.
    void OnReplay() { onReplay.Raise(); }
    // Replaces `sceneName` with `targetScene` through the scene flow. False when `targetScene`
    // cannot be loaded: this scene stays, after `onFailed`.
    bool SwitchToScene(const std::string& targetScene, const std::function<void()>& onFailed = {});

    const char* TypeName() const override { return "MiniGameView"; }
    std::string DebugText() const override { return "scene=" + sceneName; }
};
