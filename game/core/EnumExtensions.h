#pragma once
// Names and values of the game's enumerations. Every enumeration that is read from data or
// printed in log lines declares, beside itself,
//   const EnumInfo& EnumInfoOf(E);   its type name and its (value, name) table
//   std::string EnumName(E value);   the value's name (its number when it has none)
// and EnumExtensions::ToEnum<E>(text) converts a name back.
//
// An enumeration and its table come from one list of X(name, value):
//   #define CHARACTER_JOB_ID_VALUES(X) X(None, 0) X(Doctor, 1) X(Nurse, 2)
//   RH_ENUM_DECLARE(CharacterJobId, int32_t, CHARACTER_JOB_ID_VALUES)   // header
//   RH_ENUM_DEFINE(CharacterJobId, CHARACTER_JOB_ID_VALUES)             // source
// An enumeration nested in a class lists RH_ENUM_VALUE in its body, declares the two functions
// after the class with RH_ENUM_FUNCTIONS and defines them with RH_ENUM_DEFINE_NAMED.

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

// One enumerator of a value list.
#define RH_ENUM_VALUE(name, value) name = value,
// One table entry of a value list.
#define RH_ENUM_ENTRY(name, value) {value, #name},
// Declares EnumInfoOf and EnumName of Type.
#define RH_ENUM_FUNCTIONS(Type)       \
    const EnumInfo& EnumInfoOf(Type); \
    std::string EnumName(Type value);
// Declares the enumeration Type with the values of VALUES, and its two functions.
#define RH_ENUM_DECLARE(Type, Underlying, VALUES)           \
    enum class Type : Underlying { VALUES(RH_ENUM_VALUE) }; \
    RH_ENUM_FUNCTIONS(Type)
// Defines EnumInfoOf and EnumName of Type, whose table is called typeName, from VALUES.
#define RH_ENUM_DEFINE_NAMED(Type, typeName, VALUES)                \
    const EnumInfo& EnumInfoOf(Type) {                              \
        static const EnumEntry entries[] = {VALUES(RH_ENUM_ENTRY)}; \
        static const EnumInfo info{typeName, entries};              \
        return info;                                                \
    }                                                               \
    std::string EnumName(Type value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
// Defines EnumInfoOf and EnumName of the enumeration Type from VALUES.
#define RH_ENUM_DEFINE(Type, VALUES) RH_ENUM_DEFINE_NAMED(Type, #Type, VALUES)
