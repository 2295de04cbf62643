#pragma once
// The global events of the game; the numbers are fixed (5, 19, 25, 26, 27 and 33 are unused).

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

enum class EventId : int32_t {
    INIT_USER = 0,
    SAVE_USER_STATE = 1,
    RESET_USER = 2,
    INIT_CONFIG = 3,
    INIT_LANGUAGES = 4,
    HO_SET_UP_AVAILABLE_ITEMS = 6,
    HO_INITIALIZE_NEW_ITEM_SET = 7,
    HO_SET_NEW_CURRENT_ITEM = 8,
    HO_COLLECT_CURRENT_ITEM = 9,
    HO_SEARCH_STARTED = 10,
    HO_ITEM_FOUND = 11,
    HOUSE_STATE_UPDATED = 12,
    HOUSE_ZOOM_IN = 13,
    HOUSE_ZOOM_OUT = 14,
    HOUSE_UPDATE_STAFF_SKIN = 15,
    ROOM_HIGHLIGHT = 16,  // payload: the room id (std::string)
    ALERT_START_ALERT = 17,
    OPEN_COLLECTION_POPUP = 18,
    UI_POPUP_STATUS_CHANGED = 20,
    UI_TRANSITION_SHOW = 21,
    UI_TRANSITION_HIDE = 22,
    MISSION_SELECT_SCENE = 23,
    MISSION_FINISHED = 24,
    BACK_BUTTON_PRESSED = 28,
    UI_SCREENS_SHOW = 29,  // not dispatched: screen requests use the text key "UI_SCREENS_SHOW"
    UI_SCREENS_HIDE = 30,  // not dispatched: screen requests use the text key "UI_SCREENS_HIDE"
    CHANGE_LANGUAGE = 31,  // payload: the two-letter language code (std::string)
    LANGUAGE_CHANGED = 32,
};

const EnumInfo& EnumInfoOf(EventId);
std::string EnumName(EventId value);
