#pragma once
// AppId: the maker's apps, this one included, with fixed numbers (they name the entries of
// data/config/parent_links.json). AppIdUtils answers with an app's store page from that table.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

#define APP_ID_VALUES(X) X(None, 0) X(RescueHospital, 1) X(FireStation, 2) X(FarmFriends, 3) X(BuildersYard, 4)

RH_ENUM_DECLARE(AppId, int32_t, APP_ID_VALUES)

class AppIdUtils {
public:
    // The store page of `appId` from the links table; for `None`, the maker's page in the store.
    // Empty when the table has no usable link for it.
    static std::string AppStoreURL(AppId appId);
};
