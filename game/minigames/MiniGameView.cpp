/*
 * Hands the replacement of this view's scene to the context's SceneFlow.
 */
#include "game/minigames/MiniGameView.h"

#include "game/core/SceneFlow.h"
#include "mvc/Context.h"

bool MiniGameView::SwitchToScene(const std::string& targetScene, const std::function<void()>& onFailed) {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    // Without a SceneFlow nothing is replaced and the result is false.
    return flow && flow->Replace(sceneName, targetScene, onFailed);
}
