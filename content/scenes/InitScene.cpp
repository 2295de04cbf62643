#include "content/scenes/InitScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "game/core/GameRoot.h"

namespace content {

void RegisterInitScene() {
    engine::SceneRegistry::Register("01_Init", [](engine::Scene& scene) {
        engine::Object* root = scene.CreateRoot("GameRoot");
        root->AddComponent<GameRoot>();
        engine::Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
    });
}

}  // namespace content
