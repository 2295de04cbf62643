#pragma once
// Colours: floating-point RGBA in 0..1 for components and tweens, and 8-bit RGBA for pixels.

#include <cstdint>
#include <string_view>

namespace engine {

// An 8-bit RGBA pixel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// A colour with components in 0..1 (alpha 1 is opaque).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;

    // 0xRRGGBB with the given alpha.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    // 0xRRGGBBAA.
    static constexpr Color FromHexRGBA(uint32_t rgba) { return FromHex(rgba >> 8, (rgba & 0xFF) / 255.0f); }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Parses HTML notation "#RGB", "#RRGGBB" or "#RRGGBBAA"; false (and `out` untouched) on bad text.
    static bool TryParseHtml(std::string_view text, Color& out);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Component-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Rounded to 8 bits per component, clamped to 0..255.
    Color32 ToColor32() const;
    static Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
};

}  // namespace engine
