/*
 * Polls the back key each frame once `lockDuration` has passed since the last accepted press; a
 * press during the lock is dropped, not kept for later.
 */
#include "game/ui/BackButtonServiceComponent.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

void BackButtonServiceComponent::Update(float dt) {
    if (currentLockDelay + dt < lockDuration) {
        currentLockDelay += dt;
        return;
    }
    engine::InputSystem* input = engine::Input::System();
    if (input && input->backKeyDown()) {
        engine::Log::Info("[BackButtonServiceComponent] Back button pressed");
        onBackButtonPressed.Raise();
        currentLockDelay = 0;
    }
}
