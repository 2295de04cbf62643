#include "game/minigames/MiniGameView.h"

#include "game/minigames/MiniGameSceneSwap.h"

bool MiniGameView::SwitchToScene(const std::string& targetScene) { return SwapMiniGameScenes(targetScene, sceneName); }
