/*
 * Reads one named field of a JSON entry and turns failures into messages about that field.
 * EnumValue gets its text through Text, and Shown shortens the values quoted.
 */
#include "game/core/ConfigFields.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ConfigFields {

std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    // 60 characters plus the 4 of the ending keep a cut text at 64.
    return text.size() <= 64 ? text : text.substr(0, 60) + " ...";
}

std::string Text(const nlohmann::json& entry, const char* field) {
    // Checked first because find on a non-object returns end(), which would be reported as a
    // missing field.
    if (!entry.is_object()) throw std::invalid_argument("the entry is not an object: " + Shown(entry));
    auto it = entry.find(field);
    if (it == entry.end()) throw std::invalid_argument(std::string("field '") + field + "' is missing");
    if (!it->is_string()) throw std::invalid_argument(std::string("field '") + field + "' is not a text: " + Shown(*it));
    return it->get<std::string>();
}

int64_t EnumValue(const nlohmann::json& entry, const char* field, const EnumInfo& info) {
    std::string text = Text(entry, field);
    try {
        return EnumExtensions::ParseValue(text, info);
    } catch (const std::invalid_argument&) {
        // Thrown anew so that the message names the field and the type along with the text.
        throw std::invalid_argument(std::string("field '") + field + "': '" + text + "' is not a " + info.typeName);
    }
}

}  // namespace ConfigFields
