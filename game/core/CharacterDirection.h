#pragma once
// CharacterDirection: the facing of a staff character (the drawings face left; Right mirrors
// them). CharacterSpineController names it as its nested Direction
// (`using Direction = CharacterDirection;`), so both spellings are the same type.

#include <string_view>

enum class CharacterDirection { Left = 0, Right = 1 };

// The value's name, for log lines.
constexpr std::string_view EnumName(CharacterDirection direction) {
    return direction == CharacterDirection::Left ? "Left" : direction == CharacterDirection::Right ? "Right" : "?";
}
