#pragma once
// Names and values of the game's enumerations. Every enumeration that is read from data or
// printed in log lines declares, beside itself,
//   const EnumInfo& EnumInfoOf(E);   its type name and its (value, name) table
//   std::string EnumName(E value);   the value's name (its number when it has none)
// and EnumExtensions::ToEnum<E>(text) converts a name back.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One value of an enumeration with its name.
struct EnumEntry {
    int64_t value;
    const char* name;
};

// The name of an enumeration type and its values in declaration order.
struct EnumInfo {
    const char* typeName;
    std::span<const EnumEntry> entries;
};

class EnumExtensions {
public:
    // The value named `text` (exact, case-sensitive); text holding a decimal number is taken as
    // that number. Anything else throws std::invalid_argument.
    template <class T> static T ToEnum(std::string_view text) {
        return static_cast<T>(ParseValue(text, EnumInfoOf(T{})));
    }
    // The first name of `value` in the table, or its number.
    static std::string NameOf(int64_t value, const EnumInfo& info);
    // The untyped conversion behind ToEnum.
    static int64_t ParseValue(std::string_view text, const EnumInfo& info);
};
