#pragma once
// MinigameLoaderView: a mini-game entrance in the house. A tap plays the entrance's sound and
// raises onGameTrigger with the scene it opens; its mediator only listens while the camera is
// zoomed into a room, so a tap while zoomed out is only the sound.

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "game/audio/AudioId.h"
#include "mvc/View.h"

class MinigameLoaderView : public mvc::View {
public:
    // Raised by every tap with `sceneName`.
    engine::Signal<const std::string&> onGameTrigger;
    // The mini-game scene this entrance opens (scene data).
    std::string sceneName;
    // The effect a tap plays (scene data).
    AudioId sound = AudioId::None;

    // Bound to the entrance's touch: plays `sound`, then raises onGameTrigger(sceneName).
    void LoadGame();
    // Replaces "05_House" with `targetScene` through the scene flow. False when it cannot be
    // loaded: the house stays, after `onFailed`.
    bool SwitchToScene(const std::string& targetScene, const std::function<void()>& onFailed = {});

    const char* TypeName() const override { return "MinigameLoaderView"; }
    std::string DebugText() const override;
};
