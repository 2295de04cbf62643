#pragma once
// GhostItemAskerController: the friendly ghost who asks for one room's items. It hovers up and
// down, idles, blinks and flies from node to node; tapped while idling it giggles; asked for an
// item it waves with the item's picture, and tapped then it asks with a bubble and its voice for
// 3.8 seconds before the search starts.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/hiddenobjects/askers/ItemAskerController.h"

namespace engine {
class SkeletonAnimation;
}
class CharacterMovementPosition;

class GhostItemAskerController : public ItemAskerController {
public:
    static constexpr const char* ANIMATION_ID_GETTING_ATTENTION = "wave";
    static constexpr const char* ANIMATION_ID_ASK = "ask";
    static constexpr const char* ANIMATION_ID_TICKLE = "tickle";
    // Seconds of asking before the search starts.
    static constexpr float ASK_DURATION = 3.8f;
    // Seconds of giggling after a tap while idling.
    static constexpr float TICKLE_DURATION = 3.5f;
    // Height of the hover in local units, and the seconds of one way up or down.
    static constexpr float HOVER_HEIGHT = 1.0f, HOVER_DURATION = 3.0f;
    // Flight speed, world units per second.
    static constexpr float FLIGHT_SPEED = 1.0f;

    // The ghost's body, moved by the hover and by flights.
    engine::Ref<engine::Object> characterContainer;
    // The ghost's skeleton; animations go on track 0.
    engine::Ref<engine::SkeletonAnimation> spine;
    // The points the ghost flies to.
    std::vector<engine::Ref<CharacterMovementPosition>> movementNodes;

    void AskForItem(HiddenObjectItem* item) override;
    void Clear() override;
    void OnClick() override;
    bool idling() const { return _shouldIdle; }
    bool flying() const { return _movementTween.IsActive(); }

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "GhostItemAskerController"; }
    // "state=Inactive idle" and the like.
    std::string DebugText() const override;

private:
    void StartIdle(bool forceMove);
    void StopIdle();
    void Play(const char* animation);
    engine::Routine IdleLoop(bool forceMove);
    engine::Routine Tickle();
    engine::Routine AskSequence();

    engine::Sequence _hoverSequence;
    bool _shouldIdle = false;
    engine::Tween _movementTween;
    engine::RoutineHandle _idle, _tickle, _asking;
};
