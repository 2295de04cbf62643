/*
 * Compares, hashes and names keys, using the text for text keys and the type tag plus number for
 * enumeration keys.
 */
#include "mvc/Key.h"

#include <functional>

namespace mvc {

std::string Key::Name() const {
    if (IsText()) return _text;
    return _nameOf ? _nameOf(_value) : std::to_string(_value);
}

bool Key::operator==(const Key& other) const {
    // Text keys have a null type, so they never equal an enumeration key.
    if (_type != other._type) return false;
    return IsText() ? _text == other._text : _value == other._value;
}

size_t Key::Hash() const {
    if (IsText()) return std::hash<std::string>{}(_text);
    return std::hash<const void*>{}(_type) ^ (std::hash<int64_t>{}(_value) * 0x9E3779B97F4A7C15ull);
}

}  // namespace mvc
