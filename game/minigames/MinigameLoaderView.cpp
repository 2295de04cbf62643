#include "game/minigames/MinigameLoaderView.h"

#include "game/audio/AudioService.h"
#include "game/core/SceneNames.h"
#include "game/minigames/MiniGameSceneSwap.h"
#include "mvc/Context.h"

void MinigameLoaderView::LoadGame() {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(sound);
    onGameTrigger.Raise(sceneName);
}

bool MinigameLoaderView::SwitchToScene(const std::string& targetScene) { return SwapMiniGameScenes(targetScene, SceneNames::HOUSE); }

std::string MinigameLoaderView::DebugText() const { return "scene=" + sceneName + " sound=" + EnumName(sound); }
