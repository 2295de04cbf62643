#pragma once
// CharacterSetupView: the staff character of a room. It knows its room (from the RoomId on its
// object or the nearest one above it) and dresses its character when its mediator says so.

#include <string>

#include "engine/core/Ref.h"
#include "game/core/CharacterSkinData.h"
#include "mvc/View.h"

class CharacterSpineController;

class CharacterSetupView : public mvc::View {
public:
    // The room's id, read from the RoomId when the view is created.
    std::string roomId;
    // The character's animation controller (the one on the same object when unset).
    engine::Ref<CharacterSpineController> spineController;

    // Dresses the character as `data` says.
    void SetSkin(const CharacterSkinData& data);

    const char* TypeName() const override { return "CharacterSetupView"; }
    std::string DebugText() const override { return "roomId=" + roomId; }

protected:
    void OnViewAwake() override;
};
