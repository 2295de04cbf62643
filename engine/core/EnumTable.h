#pragma once
// Names of enumeration values, generated from one list so no value is typed twice.
//
//   #define MOVIE_END_VALUES(X) X(None, 0) X(Finished, 1) X(Cancelled, 2) X(Failed, 3)
//   RH_ENUM_DECLARE(MovieEnd, int32_t, MOVIE_END_VALUES)   // header: the enum, EnumInfoOf, EnumName
//   RH_ENUM_DEFINE(MovieEnd, MOVIE_END_VALUES)             // source: the table behind them
//
// A list may carry more columns after the value for tables of its own (X(English, 10, "en", "en")
// with codes). An enumeration nested in a class lists RH_ENUM_VALUE in its body, declares the two
// functions after the class with RH_ENUM_FUNCTIONS and defines them with RH_ENUM_DEFINE_NAMED. A
// comment on one value of a list must be a /* */ comment (a // comment would swallow the rest of
// the list).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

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

// The first name of `value` in the table, or its number.
std::string EnumValueName(int64_t value, const EnumInfo& info);
// The value named `text` (exact, case-sensitive); text holding a decimal number is taken as that
// number. Anything else throws std::invalid_argument.
int64_t ParseEnumValue(std::string_view text, const EnumInfo& info);

}  // namespace engine

// One enumerator of a value list (columns after the value are left to other tables).
#define RH_ENUM_VALUE(name, value, ...) name = value,
// One table entry of a value list.
#define RH_ENUM_ENTRY(name, value, ...) {value, #name},
// Declares EnumInfoOf and EnumName of Type.
#define RH_ENUM_FUNCTIONS(Type)                 \
    const ::engine::EnumInfo& EnumInfoOf(Type); \
    std::string EnumName(Type value);
// Declares the enumeration Type with the values of VALUES, and its two functions.
#define RH_ENUM_DECLARE(Type, Underlying, VALUES)           \
    enum class Type : Underlying { VALUES(RH_ENUM_VALUE) }; \
    RH_ENUM_FUNCTIONS(Type)
// Defines EnumInfoOf and EnumName of Type, whose table is called typeName, from VALUES.
#define RH_ENUM_DEFINE_NAMED(Type, typeName, VALUES)                          \
    const ::engine::EnumInfo& EnumInfoOf(Type) {                              \
        static const ::engine::EnumEntry entries[] = {VALUES(RH_ENUM_ENTRY)}; \
        static const ::engine::EnumInfo info{typeName, entries};              \
        return info;                                                          \
    }                                                                         \
    std::string EnumName(Type value) { return ::engine::EnumValueName(static_cast<int64_t>(value), EnumInfoOf(value)); }
// Defines EnumInfoOf and EnumName of the enumeration Type from VALUES.
#define RH_ENUM_DEFINE(Type, VALUES) RH_ENUM_DEFINE_NAMED(Type, #Type, VALUES)
