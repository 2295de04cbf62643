/*
 * Looks the dispatcher up for each of two events, one at the start and one after a wait, and sends
 * nothing where the context has none.
 */
#include "game/missions/end/MissionEndStage.h"

#include "game/core/EventId.h"
#include "mvc/Context.h"
#include "mvc/Dispatcher.h"

void MissionEndStage::Start() {
    if (auto* dispatcher = mvc::FindInContext<mvc::Dispatcher>()) dispatcher->Dispatch(EventId::UI_TRANSITION_HIDE);
    StartRoutine(FinishLater(FINISH_AFTER));
}

engine::Routine MissionEndStage::FinishLater(float delay) {
    co_await engine::WaitSeconds(delay);
    if (auto* dispatcher = mvc::FindInContext<mvc::Dispatcher>()) dispatcher->Dispatch(EventId::MISSION_FINISHED);
}
