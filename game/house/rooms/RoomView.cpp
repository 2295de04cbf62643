/*
 * The hint frame is hidden, pending or shown, and pending means that the handle of a waiting
 * routine is set. ShowHighlight starts the wait, the routine then activates the frame and its
 * pulse, and HideHighlight undoes either stage.
 */
#include "game/house/rooms/RoomView.h"

#include "engine/core/Object.h"
#include "game/house/rooms/PulsingHighlight.h"
#include "game/house/rooms/RoomId.h"

std::string RoomView::id() const {
    const RoomId* roomId = GetComponent<RoomId>();
    return roomId ? roomId->id : std::string();
}

void RoomView::ShowHighlight() {
    if (!highlight) return;
    // A second request starts the 15 seconds again instead of adding another wait.
    StopRoutine(_pendingHighlight);
    _pendingHighlight = StartRoutine(ShowHighlightAfter(HINT_TIME));
}

engine::Routine RoomView::ShowHighlightAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Cleared before the frame is checked, so DebugText does not say Pending after the wait even
    // if the frame is gone.
    _pendingHighlight = {};
    engine::Object* frame = highlight.Get();
    if (!frame) co_return;
    frame->SetActive(true);
    if (PulsingHighlight* pulse = frame->GetComponent<PulsingHighlight>()) pulse->Restart();
}

void RoomView::HideHighlight() {
    engine::Object* frame = highlight.Get();
    if (!frame) return;
    StopRoutine(_pendingHighlight);
    _pendingHighlight = {};
    if (PulsingHighlight* pulse = frame->GetComponent<PulsingHighlight>()) pulse->Pause();
    frame->SetActive(false);
}

void RoomView::ShowContent() {
    for (auto& item : lockedItems)
        if (engine::Object* o = item.Get()) o->SetActive(true);
}

bool RoomView::highlightShown() const {
    const engine::Object* frame = highlight.Get();
    return frame && frame->activeSelf();
}

std::string RoomView::DebugText() const {
    if (highlightShown()) return "highlight=Shown";
    return _pendingHighlight ? "highlight=Pending" : "highlight=Hidden";
}
