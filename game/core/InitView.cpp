#include "game/core/InitView.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "mvc/Context.h"

void InitView::Start() {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    if (!flow) return;
    // What these use (sounds, rigs) stays loaded; a mission's or a game's goes with its scene.
    flow->SetResidentScenes({SceneNames::Init, SceneNames::PERSISTENT_UI, SceneNames::Home, SceneNames::HOUSE});
    auto intro = flow->Load(SceneNames::VosselIntro);
    flow->Load(SceneNames::PERSISTENT_UI);
    // The placeholder goes once the intro is there to be seen, so no black frames come between.
    engine::Ref<engine::Object> placeholder = cameraObject;
    auto dropPlaceholder = [placeholder](engine::AsyncOperation&) {
        if (placeholder) engine::Destroy(placeholder.Get());
    };
    if (!intro || intro->isDone) {
        if (placeholder) engine::Destroy(placeholder.Get());
    }
    else intro->completed.Connect(dropPlaceholder).Release();  // the operation fires once and goes
}
