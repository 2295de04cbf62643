#pragma once
// HiddenObjectLocationContainer: a closet (a cupboard door, a drawer) that hides one hiding
// place. Closed, the place inside is hidden with its item and touch area; a tap opens it, and it
// stays open while the item inside is searched for.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioId.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
}
class HiddenObjectLocation;

class HiddenObjectLocationContainer : public engine::Component {
public:
    // Active is the closed closet, Inactive the open one.
#define HIDDEN_OBJECT_LOCATION_CONTAINER_STATE_VALUES(X) X(None, 0) X(Active, 1) X(Inactive, 2)
    enum class State : int32_t { HIDDEN_OBJECT_LOCATION_CONTAINER_STATE_VALUES(RH_ENUM_VALUE) };

    AudioId audioIdOpen = AudioId::ClosetDoorOpen;
    AudioId audioIdClose = AudioId::ClosetDoorClose;
    engine::Ref<engine::Object> closedDecoration;
    engine::Ref<engine::Object> openDecoration;
    engine::Ref<HiddenObjectLocation> hiddenObjectLocation;

    State state() const { return _state; }
    // Opens a closed closet; closes an open one unless the place inside is armed.
    void OnTouch();
    // Shows the decoration of `newState`, and the place inside only when open.
    void SetState(State newState);

    void Awake() override;
    const char* TypeName() const override { return "HiddenObjectLocationContainer"; }
    // "state=Active" (closed) or "state=Inactive" (open).
    std::string DebugText() const override;

private:
    State _state = State::None;
};

RH_ENUM_FUNCTIONS(HiddenObjectLocationContainer::State)
