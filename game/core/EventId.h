/*
 * One list of names and numbers produces both the EventId enumeration and its name table, so the
 * two cannot drift apart. The header declares them and EventId.cpp defines the table from the same
 * list. A new event therefore needs one new X line and nothing else here.
 */
#pragma once
// The global events of the game; the numbers are fixed (5, 19, 25, 26, 27 and 33 are unused).

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

// Each number is written out, so removing or reordering a line does not shift the others:
// HO_SET_UP_AVAILABLE_ITEMS stays 6 although it follows 4. Every line but the last needs its
// trailing backslash, and notes inside the list must use the block form, because a line comment
// would swallow the rest of the macro. Zero is a real event, INIT_USER, so a value-initialised
// EventId does not mean "no event".
#define EVENT_ID_VALUES(X)                                                                          \
    X(INIT_USER, 0)                                                                                 \
    X(SAVE_USER_STATE, 1)                                                                           \
    X(RESET_USER, 2)                                                                                \
    X(INIT_CONFIG, 3)                                                                               \
    X(INIT_LANGUAGES, 4)                                                                            \
    X(HO_SET_UP_AVAILABLE_ITEMS, 6)                                                                 \
    X(HO_INITIALIZE_NEW_ITEM_SET, 7)                                                                \
    X(HO_SET_NEW_CURRENT_ITEM, 8)                                                                   \
    X(HO_COLLECT_CURRENT_ITEM, 9)                                                                   \
    X(HO_SEARCH_STARTED, 10)                                                                        \
    X(HO_ITEM_FOUND, 11)                                                                            \
    X(HOUSE_STATE_UPDATED, 12)                                                                      \
    X(HOUSE_ZOOM_IN, 13)                                                                            \
    X(HOUSE_ZOOM_OUT, 14)                                                                           \
    X(HOUSE_UPDATE_STAFF_SKIN, 15)                                                                  \
    X(ROOM_HIGHLIGHT, 16) /* payload: the room id (std::string) */                                  \
    X(ALERT_START_ALERT, 17)                                                                        \
    X(OPEN_COLLECTION_POPUP, 18)                                                                    \
    X(UI_POPUP_STATUS_CHANGED, 20)                                                                  \
    X(UI_TRANSITION_SHOW, 21)                                                                       \
    X(UI_TRANSITION_HIDE, 22)                                                                       \
    X(MISSION_SELECT_SCENE, 23)                                                                     \
    X(MISSION_FINISHED, 24)                                                                         \
    X(BACK_BUTTON_PRESSED, 28)                                                                      \
    X(UI_SCREENS_SHOW, 29) /* not dispatched: screen requests use the text key "UI_SCREENS_SHOW" */ \
    X(UI_SCREENS_HIDE, 30) /* not dispatched: screen requests use the text key "UI_SCREENS_HIDE" */ \
    X(CHANGE_LANGUAGE, 31) /* payload: the two-letter language code (std::string) */                \
    X(LANGUAGE_CHANGED, 32)

// Must stand in the namespace of the enumeration, since EnumExtensions::ToEnum finds EnumInfoOf
// through its argument's type. With this table the text "ROOM_HIGHLIGHT" and the text "16" both
// convert to 16, while "room_highlight" throws.
RH_ENUM_DECLARE(EventId, int32_t, EVENT_ID_VALUES)
