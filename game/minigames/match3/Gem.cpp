/*
 * Ties a gem's colour to its sprite, its object names and its letter. The list of colours is read
 * from the enum's entries, so the random pick and the letter search follow when a value is added,
 * whereas the switches in SetType and Letter have to be extended by hand.
 */
#include "game/minigames/match3/Gem.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

RH_ENUM_DEFINE_NAMED(Gem::Color, "Gem.Color", GEM_COLOR_VALUES)

void Gem::SetType(Color type) {
    color = type;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        switch (type) {
            case Color::Yellow: renderer->sprite = yellowSprite; break;
            case Color::White: renderer->sprite = whiteSprite; break;
            case Color::Blue: renderer->sprite = blueSprite; break;
            default: renderer->sprite = redSprite; break;
        }
    }
    object()->name = "Gem (" + EnumName(type) + ")";
}

std::vector<Gem::Color> Gem::GetAllTypes() {
    std::vector<Color> all;
    for (const engine::EnumEntry& entry : EnumInfoOf(Color{}).entries) all.push_back(static_cast<Color>(entry.value));
    return all;
}

Gem::Color Gem::GetRandomType() {
    const std::vector<Color> all = GetAllTypes();
    // Starting at 1 skips None, which holds index 0 because it is declared first.
    return all[engine::Random::Shared().Range(1, static_cast<int>(all.size()))];
}

char Gem::Letter(Color type) {
    switch (type) {
        case Color::Red: return 'R';
        case Color::Yellow: return 'Y';
        case Color::White: return 'W';
        case Color::Blue: return 'B';
        default: return '.';
    }
}

Gem::Color Gem::FromLetter(char letter) {
    for (Color c : GetAllTypes())
        if (c != Color::None && Letter(c) == letter) return c;
    return Color::None;
}

void Gem::NameAfterCell(bool onBoard) {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    // This names the renderer's object, not the gem's own, which SetType names. Without a renderer
    // the call does nothing.
    renderer->object()->name = onBoard ? "Gem_" + std::to_string(col) + "_" + std::to_string(row) : std::string("Gem_removed");
}

std::string Gem::DebugText() const { return "col=" + std::to_string(col) + " row=" + std::to_string(row) + " " + EnumName(color); }
