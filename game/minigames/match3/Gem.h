#pragma once
// Gem: one coloured gem of the match-three board. Its object is named "Gem (<colour>)"; the art
// child under it is named "Gem_<col>_<row>" after the cell it stands in, so scripts can find
// the gem of a cell.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class SpriteRenderer;
}

class Gem : public engine::Component {
public:
#define GEM_COLOR_VALUES(X) X(None, 0) X(Red, 1) X(Yellow, 2) X(White, 3) X(Blue, 4)
    enum class Color : int32_t { GEM_COLOR_VALUES(RH_ENUM_VALUE) };

    // Current cell; row 0 is the bottom row; -1 while the gem has none.
    int row = -1;
    int col = -1;
    Color color = Color::None;
    engine::Sprite redSprite, yellowSprite, whiteSprite, blueSprite;
    // Shows the picture (on the art child).
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Sets the colour, shows its picture (the red one for any other value than Yellow, White or
    // Blue) and renames the object "Gem (<colour>)".
    void SetType(Color type);
    // A colour drawn uniformly from every value but None.
    static Color GetRandomType();
    // Every value of Color in declaration order.
    static std::vector<Color> GetAllTypes();
    // The one-letter name of a colour in board dumps: R, Y, W, B; '.' for None.
    static char Letter(Color type);
    // The colour of a letter of Letter(); None for any other character.
    static Color FromLetter(char letter);

    // Names the art child after the gem's cell ("Gem_<col>_<row>"), or "Gem_removed" while the gem
    // has left the board.
    void NameAfterCell(bool onBoard = true);

    const char* TypeName() const override { return "Gem"; }
    std::string DebugText() const override;
};

RH_ENUM_FUNCTIONS(Gem::Color)
