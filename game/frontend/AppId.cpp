/*
 * Looks the store page up in the context's ParentLinks; without one the result is an empty string,
 * the same as for a missing link.
 */
#include "game/frontend/AppId.h"

#include "game/frontend/ParentLinks.h"
#include "mvc/Context.h"

RH_ENUM_DEFINE(AppId, APP_ID_VALUES)

std::string AppIdUtils::AppStoreURL(AppId appId) {
    const ParentLinks* links = mvc::FindInContext<ParentLinks>();
    return links ? links->StorePage(appId) : std::string();
}
