#include "engine/render/Color.h"

#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) {
    float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Rounds half away from zero as lround does (the fraction of a non-negative float is exact),
    // without a call per channel of every draw.
    float x = c * 255.0f;
    int whole = static_cast<int>(x);
    return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    uint32_t v = 0;
    for (char c : text) {
        int d = HexDigit(c);
        if (d < 0) return false;
        // Extra digits push earlier ones out of the 32 bits, which is harmless because the length
        // check refuses such text.
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    switch (text.size()) {
    case 3: {
        uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
        // Times 17 doubles a hex digit: "#F80" gives 255, 136 and 0, the same as "#FF8800".
        out = FromHex((r * 17) << 16 | (g * 17) << 8 | (b * 17));
        return true;
    }
    case 6: out = FromHex(v); return true;
    case 8: out = FromHexRGBA(v); return true;
    default: return false;
    }
}

}  // namespace engine
