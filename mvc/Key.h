#pragma once
// Key: what an event is dispatched under. Either a value of an int-valued enumeration (kept as
// the enumeration's type plus its number, so equal numbers of different enumerations differ) or
// a text. Keys convert implicitly from both, so `Dispatch(EventId::SAVE_USER_STATE)` and
// `Dispatch("UI_SCREENS_SHOW")` read naturally.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

namespace mvc {

class Key {
public:
    // An enumeration key; its log name comes from an ADL-visible EnumName(value) when there is one.
    template <class E>
        requires std::is_enum_v<E>
    Key(E value) : _type(&TypeTag<E>::tag), _value(static_cast<int64_t>(value)), _nameOf(&NameOf<E>) {}
    // A text key.
    Key(std::string text) : _text(std::move(text)) {}
    Key(const char* text) : _text(text) {}
    Key(std::string_view text) : _text(text) {}

    bool IsText() const { return _type == nullptr; }
    // The text of a text key (empty for enumeration keys).
    const std::string& text() const { return _text; }
    // The number of an enumeration key (0 for text keys).
    int64_t value() const { return _value; }
    // The name used in log lines: the text, the enumeration value's name, or its number.
    std::string Name() const;

    bool operator==(const Key& other) const;
    size_t Hash() const;

private:
    template <class E> struct TypeTag { static constexpr char tag = 0; };
    template <class E> static std::string NameOf(int64_t value) {
        if constexpr (engine::NamedEnum<E>) return std::string(EnumName(static_cast<E>(value)));
        else return std::to_string(value);
    }

    const void* _type = nullptr;  // identifies the enumeration type; null for text keys
    int64_t _value = 0;
    std::string _text;
    std::string (*_nameOf)(int64_t) = nullptr;
};

struct KeyHash {
    size_t operator()(const Key& key) const { return key.Hash(); }
};

// Log lines print a key by its name.
inline std::string ToLogText(const Key& key) { return key.Name(); }

}  // namespace mvc
