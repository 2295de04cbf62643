/*
 * Carries the character and job from a room's record to the view. Registration and the later staff
 * events both go through SetSkin, which looks the room up again each time and so picks up a
 * changed record.
 */
#include "game/house/characters/CharacterSetupMediator.h"

#include "engine/core/Log.h"
#include "game/core/Configuration.h"
#include "game/core/EventId.h"
#include "game/house/characters/CharacterSetupView.h"
#include "mvc/Injector.h"

CharacterSetupMediator::CharacterSetupMediator(mvc::Injector& injector, CharacterSetupView& v)
    : view(v), configuration(injector.Get<Configuration>()), dispatcher(injector.Get<mvc::Dispatcher>()) {}

void CharacterSetupMediator::OnRegister() {
    SetSkin();
    _onUpdateStaffSkin = dispatcher.AddListener(EventId::HOUSE_UPDATE_STAFF_SKIN, [this] { SetSkin(); });
}

void CharacterSetupMediator::SetSkin() {
    // The view's roomId must be filled by now; CharacterSetupView does that in OnViewAwake.
    const RoomData* room = configuration.hiddenObject.rooms.Find(view.roomId);
    if (!room) {
        engine::Log::Error("[CharacterSetupMediator::SetSkin] Failed to setup character skin for roomId={0}", view.roomId);
        // Leaves the view as it is.
        return;
    }
    CharacterSkinData data;
    data.id = room->characterId;
    data.job = room->characterJob;
    view.SetSkin(data);
    engine::Log::Info("[CharacterSetupMediator::SetSkin] Setting character={1} for roomId={0}", view.roomId, room->characterId);
}
