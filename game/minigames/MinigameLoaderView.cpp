/*
 * Turns a tap into a sound and a signal; the tap itself loads nothing. The house is replaced only
 * when SwitchToScene is called, which passes the work to the context's SceneFlow.
 */
#include "game/minigames/MinigameLoaderView.h"

#include "game/audio/AudioService.h"
#include "game/core/SceneNames.h"
#include "game/core/SceneFlow.h"
#include "mvc/Context.h"

void MinigameLoaderView::LoadGame() {
    // The sound is optional: without an AudioService the tap still raises the signal.
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(sound);
    onGameTrigger.Raise(sceneName);
}

bool MinigameLoaderView::SwitchToScene(const std::string& targetScene, const std::function<void()>& onFailed) {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    return flow && flow->Replace(SceneNames::HOUSE, targetScene, onFailed);
}

std::string MinigameLoaderView::DebugText() const { return "scene=" + sceneName + " sound=" + EnumName(sound); }
