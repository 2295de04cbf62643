/*
 * Finds the character's controller and its room on awake, then passes each look on to the
 * controller.
 */
#include "game/house/characters/CharacterSetupView.h"

#include "engine/core/Object.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/rooms/RoomId.h"

void CharacterSetupView::OnViewAwake() {
    if (!spineController) spineController = GetComponent<CharacterSpineController>();
    // Starts at the object itself, so the nearest RoomId wins; without one, roomId stays
    // unchanged.
    for (engine::Object* o = object(); o; o = o->parent())
        if (RoomId* id = o->GetComponent<RoomId>()) {
            roomId = id->id;
            break;
        }
}

void CharacterSetupView::SetSkin(const CharacterSkinData& data) {
    if (CharacterSpineController* spine = spineController.Get()) spine->SetSkin(data);
}
