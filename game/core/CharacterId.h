/*
 * Keeps the characters in one list of names and numbers, from which the enumeration is both
 * declared and defined.
 */
#pragma once
// The staff characters.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

// Each entry carries its own number, so a character can be added without shifting the others.
#define CHARACTER_ID_VALUES(X) \
    X(None, 0)                 \
    X(Abdul, 1)                \
    X(Achim, 2)                \
    X(Alex, 3)                 \
    X(Amir, 4)                 \
    X(Anton, 5)                \
    X(Berta, 6)                \
    X(Betty, 7)                \
    X(Bibi, 8)                 \
    X(Britta, 9)               \
    X(Carlo, 10)               \
    X(Christa, 11)             \
    X(Doris, 12)               \
    X(David, 13)               \
    X(Dietmar, 14)

RH_ENUM_DECLARE(CharacterId, int32_t, CHARACTER_ID_VALUES)
