#pragma once
// BackButtonService: the service behind the back key, one per context. Setup() makes the scene
// object "Back Button Service" with its component once; the service re-raises the component's
// accepted presses.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Scene;
}
class BackButtonServiceComponent;

class BackButtonService {
public:
    static constexpr const char* OBJECT_NAME = "Back Button Service";

    // Raised on every accepted press of the back key.
    engine::Signal<> onBackButtonPressed;
    // The component polling the key, or null before Setup (or after its scene went away).
    engine::Ref<BackButtonServiceComponent> serviceComponent;

    // Creates the service object in `scene` (the active one) when there is no component yet.
    void Setup(engine::Scene* scene);
    void OnBackButtonPressed() { onBackButtonPressed.Raise(); }

private:
    engine::Connection _onComponentPressed;
};
