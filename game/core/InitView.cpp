#include "game/core/InitView.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"

void InitView::Start() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    // What these use (sounds, rigs) stays loaded; a mission's or a game's goes with its scene.
    scenes.SetResidentScenes({SceneNames::Init, SceneNames::PERSISTENT_UI, SceneNames::Home, SceneNames::HOUSE});
    auto intro = scenes.LoadSceneAsync(SceneNames::VosselIntro, engine::LoadSceneMode::Additive);
    scenes.LoadSceneAsync(SceneNames::PERSISTENT_UI, engine::LoadSceneMode::Additive);
    // The placeholder goes once the intro is there to be seen, so no black frames come between.
    engine::Ref<engine::Object> placeholder = cameraObject;
    auto dropPlaceholder = [placeholder](engine::AsyncOperation&) {
        if (placeholder) engine::Destroy(placeholder.Get());
    };
    if (intro->isDone) dropPlaceholder(*intro);
    else intro->completed.Connect(dropPlaceholder).Release();  // the operation fires once and goes
}
