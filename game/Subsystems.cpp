/*
 * Lists the game's subsystems in one table, each row holding a name and four binding functions.
 */
#include "game/core/Subsystems.h"

#include "game/audio/BindAudio.h"
#include "game/core/BindCore.h"
#include "game/frontend/BindFrontend.h"
#include "game/hiddenobjects/BindHiddenObjects.h"
#include "game/house/BindHouse.h"
#include "game/language/BindLanguage.h"
#include "game/minigames/BindMinigames.h"
#include "game/missions/BindMissions.h"
#include "game/ui/BindUi.h"

// RH_SUBSYSTEM(BindAudio) becomes {"BindAudio", &BindAudio::Services, ...}, so each Bind type must
// have all four functions, even if some are empty.
#define RH_SUBSYSTEM(Bind) {#Bind, &Bind::Services, &Bind::Models, &Bind::Mediators, &Bind::Commands}

std::span<const SubsystemBindings> GameSubsystems() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const SubsystemBindings subsystems[] = {
        RH_SUBSYSTEM(BindCore),     RH_SUBSYSTEM(BindAudio),         RH_SUBSYSTEM(BindLanguage),
        RH_SUBSYSTEM(BindUi),       RH_SUBSYSTEM(BindHouse),         RH_SUBSYSTEM(BindHiddenObjects),
        RH_SUBSYSTEM(BindMissions), RH_SUBSYSTEM(BindMinigames),     RH_SUBSYSTEM(BindFrontend),
    };
    return subsystems;
}
