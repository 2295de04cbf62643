/*
 * Drives an alarm point through one alarm. Waking puts the light and the touch area out,
 * StartAlert turns both on and connects the touch, and OnTouched passes the room id on before it
 * undoes the connection and hides the touch area.
 */
#include "game/missions/alarm/AlertView.h"

#include "engine/core/Object.h"
#include "game/house/rooms/RoomId.h"
#include "game/missions/alarm/AlertLight.h"
#include "game/missions/alarm/AlertMediator.h"
#include "game/ui/TouchTrigger.h"
#include "mvc/Context.h"

void AlertView::OnViewAwake() {
    if (AlertLight* light = alertLight.Get()) light->object()->SetActive(false);
    if (TouchTrigger* trigger = touchTrigger.Get()) trigger->object()->SetActive(false);
    // With no RoomId found, roomId keeps the value it had.
    if (const RoomId* room = object()->GetComponentInParent<RoomId>()) roomId = room->id;
}

void AlertView::StartAlert() {
    if (AlertLight* light = alertLight.Get()) light->object()->SetActive(true);
    TouchTrigger* trigger = touchTrigger.Get();
    // A point without a touch area still lights its beacon, but no touch is listened for.
    if (!trigger) return;
    trigger->object()->SetActive(true);
    _onTouch = trigger->onTouchEvent.Connect([this] { OnTouched(); });
}

void AlertView::OnTouched() {
    onTriggerTouched.Raise(roomId);
    _onTouch.Disconnect();
    if (TouchTrigger* trigger = touchTrigger.Get()) trigger->object()->SetActive(false);
}

std::string AlertView::DebugText() const {
    std::string text = "vehicle=" + EnumName(vehicle) + " room=" + roomId;
    if (mvc::Context* ctx = context())
        if (auto* mediator = dynamic_cast<AlertMediator*>(ctx->GetMediator(*this))) text += " state=" + EnumName(mediator->state());
    return text;
}
