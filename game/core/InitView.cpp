#include "game/core/InitView.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"

void InitView::Start() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    scenes.LoadSceneAsync(SceneNames::VosselIntro, engine::LoadSceneMode::Additive);
    scenes.LoadSceneAsync(SceneNames::PERSISTENT_UI, engine::LoadSceneMode::Additive);
    if (cameraObject) engine::Destroy(cameraObject.Get());
}
