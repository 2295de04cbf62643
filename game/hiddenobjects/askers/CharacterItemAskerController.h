#pragma once
// CharacterItemAskerController: a staff character asking for an item. It waves with the item's
// picture in its hand and calls for attention every 3 to 5 seconds; tapped, it asks with a speech
// bubble and its voice for 4 seconds, and the search starts at once.

#include "engine/core/Routine.h"
#include "game/hiddenobjects/askers/ItemAskerController.h"

class CharacterSpineController;
class IdleCharacterController;

class CharacterItemAskerController : public ItemAskerController {
public:
    // Pause between two attention sounds, seconds (both ends included).
    static constexpr float ATTENTION_PAUSE_MIN = 3.0f, ATTENTION_PAUSE_MAX = 5.0f;
    // How long the character asks, seconds.
    static constexpr float ASK_DURATION = 4.0f;

    engine::Ref<CharacterSpineController> spineCharacterController;
    engine::Ref<IdleCharacterController> idleCharacterController;

    void AskForItem(HiddenObjectItem* item) override;
    void Clear() override;
    void OnClick() override;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "CharacterItemAskerController"; }

private:
    engine::Routine GetAttentionLoop();
    engine::Routine AskSequence();
    engine::RoutineHandle _asking, _attention;
};
