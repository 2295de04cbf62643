/*
 * Registers a builder that sets up the scene from constants rather than a layout file. One root
 * carries the stage component, the camera, the pictures and the two cheering characters; a second
 * root carries the canvas that BuildFinishedMission fills. The builder passes no pointer between
 * the stage and the canvas.
 */
#include "content/scenes/MissionEndScene.h"

#include <string>

#include "content/prefabs/FinishedMissionPrefab.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventId.h"
#include "game/core/SceneNames.h"
#include "game/house/characters/CharacterSpineController.h"
#include "mvc/Context.h"
#include "mvc/Dispatcher.h"
#include "game/missions/end/MissionEndStage.h"

namespace content {

namespace {

void Backdrop(engine::Object* root, const char* name, const char* art, engine::Vec3 at, const char* layer, int order = 0) {
    engine::Object* o = root->CreateChild(name);
    o->transform.SetLocalPosition(at);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath(art);
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = order;
}

// Only the id is set in the skin data; its other fields keep their defaults. The skin is given
// before the cheering state.
void Cheerer(engine::Object* root, CharacterId id, engine::Vec3 at, CharacterDirection facing) {
    engine::Object* o = root->CreateChild("Cheering_" + EnumName(id));
    o->transform.SetLocalPosition(at);
    auto* spine = o->AddComponent<CharacterSpineController>();
    CharacterSkinData look;
    look.id = id;
    spine->SetSkin(look);
    spine->SetState(CharacterSpineController::State::Cheer, facing);
}

}  // namespace

void RegisterMissionEndScene() {
    engine::SceneRegistry::Register(SceneNames::MISSION_END, [](engine::Scene& scene) {
        engine::Object* root = scene.CreateRoot("MissionEnd");
        root->AddComponent<MissionEndStage>();
        engine::Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition({0, 0, -10});
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->backgroundColor = 0xBFE6FA;
        // Half the height of the view: from y = 0 the camera sees -5.4 to 5.4, so the sky's origin
        // at 5.4 lies on the top edge.
        cam->orthographicSize = 5.4f;
        Backdrop(root, "Sky", "home/sky", {0, 5.4f, 0}, "Background");
        // Shares the sky's layer, so it needs order 1 to be drawn over it; the other pictures have
        // layers of their own and stay at 0.
        Backdrop(root, "Clouds", "home/clouds", {0, 1.8f, 0}, "Background", 1);
        Backdrop(root, "HillsFar", "home/hills_far", {0, 0, 0}, "Far");
        Backdrop(root, "Ambulance", "house/vehicles/ambulance", {-5.0f, -2.9f, 0}, "Default");
        Backdrop(root, "Foreground", "home/foreground", {0, 0, 0}, "Foreground");
        // The two stand on opposite sides and face the middle. On a 16:9 screen the view reaches
        // 9.6 units to each side, so Betty at -8.4 stands 1.2 from the edge.
        Cheerer(root, CharacterId::Achim, {5.6f, -4.3f, 0}, CharacterDirection::Left);
        Cheerer(root, CharacterId::Betty, {-8.4f, -4.4f, 0}, CharacterDirection::Right);

        engine::Object* canvas = scene.CreateRoot("MissionCanvas");
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        BuildFinishedMission(*canvas);
    });
}

}  // namespace content
