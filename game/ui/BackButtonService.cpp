/*
 * Creates the object that polls the back key and passes its presses on to the service's own
 * signal, so listeners need only the service.
 */
#include "game/ui/BackButtonService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ui/BackButtonServiceComponent.h"

void BackButtonService::Setup(engine::Scene* scene) {
    // Keeps repeated calls from adding a second polling object.
    if (serviceComponent) return;
    if (!scene) {
        engine::Log::Warning("[BackButtonService::Setup] No scene to put the back button service in");
        return;
    }
    auto* component = scene->CreateRoot(OBJECT_NAME)->AddComponent<BackButtonServiceComponent>();
    _onComponentPressed = component->onBackButtonPressed.Connect([this] { OnBackButtonPressed(); });
    serviceComponent = component;
}
