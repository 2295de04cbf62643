#pragma once
// Names and values of the game's enumerations. Every enumeration that is read from data or
// printed in log lines declares, beside itself,
//   const EnumInfo& EnumInfoOf(E);   its type name and its (value, name) table
//   std::string EnumName(E value);   the value's name (its number when it has none)
// and EnumExtensions::ToEnum<E>(text) converts a name back.
//
// An enumeration and its table come from one list of X(name, value) through the macros of
// engine/core/EnumTable.h (RH_ENUM_DECLARE in the header, RH_ENUM_DEFINE in the source).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumTable.h"

using engine::EnumEntry;
using engine::EnumInfo;

class EnumExtensions {
public:
    // The value named `text` (exact, case-sensitive); text holding a decimal number is taken as
    // that number. Anything else throws std::invalid_argument.
    template <class T> static T ToEnum(std::string_view text) {
        return static_cast<T>(ParseValue(text, EnumInfoOf(T{})));
    }
    // The first name of `value` in the table, or its number.
    static std::string NameOf(int64_t value, const EnumInfo& info) { return engine::EnumValueName(value, info); }
    // The untyped conversion behind ToEnum.
    static int64_t ParseValue(std::string_view text, const EnumInfo& info) { return engine::ParseEnumValue(text, info); }
};
