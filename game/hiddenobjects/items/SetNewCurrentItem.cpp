/*
 * Picks the next item to search for by order alone: the front of the current set, with no draw of
 * its own.
 */
#include "game/hiddenobjects/items/SetNewCurrentItem.h"

#include "engine/core/Log.h"
#include "game/core/ConfigService.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"

SetNewCurrentItem::SetNewCurrentItem(mvc::Injector& injector)
    : hiddenObjects(injector.Get<HiddenObjects>()), userState(injector.Get<UserState>()), configService(injector.Get<ConfigService>()) {}

void SetNewCurrentItem::Execute() {
    engine::Log::Info("[DrawNewCurrentItem::Execute] Drawing new current item");
    if (hiddenObjects.currentItems.empty()) {
        engine::Log::Warning("[DrawNewCurrentItem::Execute] Failed to draw new item, no currentItems available");
        return;
    }
    // The item is not taken out here, so a second run before it is collected picks the same one.
    hiddenObjects.currentItem = hiddenObjects.currentItems.front();
}
