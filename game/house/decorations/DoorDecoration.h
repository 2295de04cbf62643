#pragma once
// DoorDecoration: a door (closet, locker, toilet) a tap opens and closes, with a sound each way.
// Doors that share a wall list each other in closeOnOpen: opening one closes the others
// silently, so only one stands open at a time.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioId.h"

namespace engine {
class Object;
}

class DoorDecoration : public engine::Component {
public:
    // Shown while open, and while closed.
    engine::Ref<engine::Object> open;
    engine::Ref<engine::Object> closed;
    AudioId audioIdOpen = AudioId::ClosetDoorOpen;
    AudioId audioIdClose = AudioId::ClosetDoorClose;
    // The doors closed (silently) when this one opens; this door itself is skipped.
    std::vector<engine::Ref<DoorDecoration>> closeOnOpen;

    // A tap: opens or closes it with its sound.
    void OnTouch();
    // Closes it without a sound.
    void Close();

    bool isOpen() const { return _isOpen; }

    void Awake() override;
    const char* TypeName() const override { return "DoorDecoration"; }
    // "open" or "closed".
    std::string DebugText() const override { return _isOpen ? "open" : "closed"; }

private:
    void Show(bool isOpen);
    bool _isOpen = false;
};
