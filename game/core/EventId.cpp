#include "game/core/EventId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "INIT_USER"},
    {1, "SAVE_USER_STATE"},
    {2, "RESET_USER"},
    {3, "INIT_CONFIG"},
    {4, "INIT_LANGUAGES"},
    {6, "HO_SET_UP_AVAILABLE_ITEMS"},
    {7, "HO_INITIALIZE_NEW_ITEM_SET"},
    {8, "HO_SET_NEW_CURRENT_ITEM"},
    {9, "HO_COLLECT_CURRENT_ITEM"},
    {10, "HO_SEARCH_STARTED"},
    {11, "HO_ITEM_FOUND"},
    {12, "HOUSE_STATE_UPDATED"},
    {13, "HOUSE_ZOOM_IN"},
    {14, "HOUSE_ZOOM_OUT"},
    {15, "HOUSE_UPDATE_STAFF_SKIN"},
    {16, "ROOM_HIGHLIGHT"},
    {17, "ALERT_START_ALERT"},
    {18, "OPEN_COLLECTION_POPUP"},
    {20, "UI_POPUP_STATUS_CHANGED"},
    {21, "UI_TRANSITION_SHOW"},
    {22, "UI_TRANSITION_HIDE"},
    {23, "MISSION_SELECT_SCENE"},
    {24, "MISSION_FINISHED"},
    {28, "BACK_BUTTON_PRESSED"},
    {29, "UI_SCREENS_SHOW"},
    {30, "UI_SCREENS_HIDE"},
    {31, "CHANGE_LANGUAGE"},
    {32, "LANGUAGE_CHANGED"},
};
}  // namespace

const EnumInfo& EnumInfoOf(EventId) {
    static const EnumInfo info{"EventId", ENTRIES};
    return info;
}

std::string EnumName(EventId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
