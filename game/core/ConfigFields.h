#pragma once
// Readers of one field of a configuration entry. A failure names the field and what is wrong
// ("field 'size': 'Tiny' is not a HiddenObjectSizeId"); ConfigService adds the file and entry.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "game/core/EnumExtensions.h"

namespace ConfigFields {

// The text of `field`; throws std::invalid_argument when it is missing or not a text.
std::string Text(const nlohmann::json& entry, const char* field);
// The enumeration value named by the text of `field` (EnumExtensions' rules); throws
// std::invalid_argument naming the field.
int64_t EnumValue(const nlohmann::json& entry, const char* field, const EnumInfo& info);
// A JSON value as it appears in a message, cut short when long.
std::string Shown(const nlohmann::json& value);

template <class E> E Enum(const nlohmann::json& entry, const char* field) {
    return static_cast<E>(EnumValue(entry, field, EnumInfoOf(E{})));
}

}  // namespace ConfigFields
