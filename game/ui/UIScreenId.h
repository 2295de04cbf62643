#pragma once
// The full-screen menus that answer screen requests. 2 is reserved.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/EnumExtensions.h"

#define UI_SCREEN_ID_VALUES(X)                                         \
    X(None, 0) X(ParentArea, 1) X(Home, 3) X(RateUs, 4) X(Settings, 5)

RH_ENUM_DECLARE(UIScreenId, int32_t, UI_SCREEN_ID_VALUES)

// The payload of a screen request: the screens to show or hide.
using UIScreenIdList = std::vector<UIScreenId>;

// The two text keys of screen requests on the global dispatcher.
struct UIEventId {
    static constexpr const char* UI_SCREENS_SHOW = "UI_SCREENS_SHOW";
    static constexpr const char* UI_SCREENS_HIDE = "UI_SCREENS_HIDE";
};
