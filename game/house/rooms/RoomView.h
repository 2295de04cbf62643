#pragma once
// RoomView: one room of the house. It shows the room's content and, when asked, points the
// child to the room with a pulsing frame after HINT_TIME seconds.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "mvc/View.h"

namespace engine {
class Object;
}

class RoomView : public mvc::View {
public:
    // Seconds between the start of a search and the highlight.
    static constexpr float HINT_TIME = 15.0f;

    // The room's content, shown while the room is open.
    std::vector<engine::Ref<engine::Object>> lockedItems;
    // The hint frame around the room (may be absent), pulsed by a PulsingHighlight.
    engine::Ref<engine::Object> highlight;

    // The RoomId on the same object ("" without one).
    std::string id() const;
    // Shows the highlight HINT_TIME seconds from now.
    void ShowHighlight();
    // Cancels a pending highlight and hides it.
    void HideHighlight();
    // Activates every object of lockedItems.
    void ShowContent();
    bool highlightShown() const;

    const char* TypeName() const override { return "RoomView"; }
    // "highlight=Shown" / "Pending" / "Hidden".
    std::string DebugText() const override;

private:
    engine::Routine ShowHighlightAfter(float seconds);
    engine::RoutineHandle _pendingHighlight;
};
