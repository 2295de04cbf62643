#pragma once
// DynamicFloorsView: the house's columns of rooms. At start it hides the rooms the room
// configuration does not name, closes the gaps downwards and rewires the camera node graph so
// that every shown room links to its neighbours.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "mvc/View.h"

class CameraNode;
class RoomId;

class DynamicFloorsView : public mvc::View {
public:
    struct RoomsColumn {
        // The ground room; always shown, never moved.
        engine::Ref<RoomId> start;
        // The rooms above it, bottom to top.
        std::vector<engine::Ref<RoomId>> stack;
    };

    // Left to right.
    std::vector<RoomsColumn> columns;
    // Rooms shown even when the configuration does not name them.
    std::vector<engine::Ref<RoomId>> preventHiding;
    // Raised on the view's first frame.
    engine::Signal<> onStart;

    // Lays out the floors for the rooms named by `roomIds`.
    void Setup(const std::vector<std::string>& roomIds);

    void Start() override { onStart.Raise(); }
    const char* TypeName() const override { return "DynamicFloorsView"; }

private:
    bool PreventsHiding(const RoomId* room) const;
};
