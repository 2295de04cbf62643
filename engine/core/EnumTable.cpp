/*
 * Converts enumeration values to names and back by scanning a table in order. Numbers without a
 * name pass in both directions.
 */
#include "engine/core/EnumTable.h"

#include <charconv>
#include <stdexcept>

namespace engine {

std::string EnumValueName(int64_t value, const EnumInfo& info) {
    for (const EnumEntry& entry : info.entries)
        if (entry.value == value) return entry.name;
    return std::to_string(value);
}

int64_t ParseEnumValue(std::string_view text, const EnumInfo& info) {
    for (const EnumEntry& entry : info.entries)
        if (text == entry.name) return entry.value;
    std::string_view digits = text;
    // from_chars accepts a minus but no plus, so one plus is stripped: "+5" gives 5, while "++5"
    // and "+-5" throw.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (!digits.empty() && digits.front() != '+' && !(text.front() == '+' && digits.front() == '-')) {
        int32_t number = 0;  // the enumerations are 32-bit
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Trailing characters ("12x") or a number beyond 32 bits fall through to the throw.
        if (error == std::errc() && end == digits.data() + digits.size()) return number;
    }
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found in " + info.typeName);
}

}  // namespace engine
