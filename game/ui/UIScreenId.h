#pragma once
// The full-screen menus that answer screen requests. 2 is reserved.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/EnumExtensions.h"

enum class UIScreenId : int32_t {
    None = 0,
    ParentArea = 1,
    Home = 3,
    RateUs = 4,
    Settings = 5,
};

const EnumInfo& EnumInfoOf(UIScreenId);
std::string EnumName(UIScreenId value);

// The payload of a screen request: the screens to show or hide.
using UIScreenIdList = std::vector<UIScreenId>;

// The two text keys of screen requests on the global dispatcher.
struct UIEventId {
    static constexpr const char* UI_SCREENS_SHOW = "UI_SCREENS_SHOW";
    static constexpr const char* UI_SCREENS_HIDE = "UI_SCREENS_HIDE";
};
