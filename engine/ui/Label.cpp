#include "engine/ui/Label.h"

#include "engine/render/Art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Art.h"
#include "engine/render/RendererIds.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Label::~Label() { ReleaseTexture(); }

void Label::ReleaseTexture() {
    if (_texture && RendererIds::Of(_owner) == _ownerId) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _owner = nullptr;
    _ownerId = 0;
    _key.clear();
}

std::string Label::FontFile() const { return Fonts::FileFor(language.empty() ? Fonts::CurrentLanguage() : language, bold); }

namespace {
SDL_Surface* RenderText(TTF_Font* font, const std::string& text, SDL_Color colour, int wrapWidth, HorizontalAlign align) {
    int wrapAlign = align == HorizontalAlign::Left ? TTF_WRAPPED_ALIGN_LEFT : (align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
    TTF_SetFontWrappedAlign(font, wrapAlign);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, wrapWidth);
}
// The block `text` takes wrapped greedily at `wrapWidth` pixels (0: no wrapping) as the font lays
// it out: breaks at spaces and newlines, and inside a word wider than a line (its glyphs, at most
// `px` wide, may stick out).
struct TextBlock {
    int64_t width = 0, lines = 1;
};
TextBlock LayOut(TTF_Font* font, int px, const std::string& text, int wrapWidth) {
    TextBlock block;
    int64_t used = 0;
    int space = 0, h = 0;
    TTF_SizeUTF8(font, " ", &space, &h);
    for (size_t at = 0; at <= text.size();) {
        size_t end = std::min(text.find_first_of(" \n", at), text.size());
        int w = 0;
        if (end > at) TTF_SizeUTF8(font, text.substr(at, end - at).c_str(), &w, &h);
        if (wrapWidth > 0 && used > 0 && used + space + w > wrapWidth) {
            ++block.lines;
            used = 0;
        }
        if (wrapWidth > 0 && w > wrapWidth) {
            // Broken between characters over as many lines as it spans (and one more for the rest).
            block.lines += w / wrapWidth;
            block.width = std::max<int64_t>(block.width, wrapWidth + px);
            used = w % wrapWidth;
        } else {
            used += (used > 0 ? space : 0) + w;
        }
        block.width = std::max(block.width, used);
        if (end < text.size() && text[end] == '\n') {
            ++block.lines;
            used = 0;
        }
        at = end + 1;
    }
    return block;
}

// The font size, at most `px`, whose laid-out block of `text` stays within the raster bounds.
int FittedFontPixels(const std::string& file, const std::string& text, int px, int outline, int wrapWidth) {
    const int64_t breaks = std::count_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
    for (int attempt = 0; attempt < 12 && px > 1; ++attempt) {
        TTF_Font* font = Fonts::Get(file, px);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return px;
        const int64_t lineHeight = std::max(h, TTF_FontLineSkip(font)) + 2 * outline;
        // How much smaller the block must be, with room to spare: the estimate of a wrapped
        // block is not exact. 1 or less when it fits.
        auto excess = [&](int64_t width, int64_t lines) {
            const double wide = static_cast<double>(width + 2 * outline) * 1.25, tall = static_cast<double>(lines * lineHeight) * 1.25;
            return std::max({wide / MAX_RASTER_SIDE, tall / MAX_RASTER_SIDE, std::sqrt(wide * tall / static_cast<double>(MAX_RASTER_PIXELS))});
        };
        // A wrapped block may be drawn as wide as its wrapping width.
        const int64_t widest = std::max<int64_t>(w, wrapWidth);
        // At most a line per break: most texts fit at once.
        if (excess(widest, 1 + breaks) <= 1) return px;
        const TextBlock block = LayOut(font, px, text, wrapWidth);
        const double over = excess(std::max<int64_t>(block.width, wrapWidth), block.lines);
        if (over <= 1) return px;
        px = std::max(1, std::min(px - 1, static_cast<int>(px / over)));
    }
    return px;
}


// The width in pixels of the widest word of `text`; 0 for a text in Chinese, Japanese or Korean
// letters (U+3000 to U+D7FF), which wrap between any two of them.
int WidestWord(TTF_Font* font, const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xE3 && c <= 0xED) return 0;
    int widest = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        int w = 0, h = 0;
        if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0) widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}
}  // namespace

std::string_view Label::LaidOutPart(std::string_view text) {
    if (text.size() <= MAX_TEXT_BYTES) return text;
    // text[end] is the first byte left out. If a three-byte character fills bytes 2046 to 2048,
    // bytes 2048 and 2047 are continuation bytes, so end steps back to 2046 and the whole
    // character is dropped.
    size_t end = MAX_TEXT_BYTES;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return text.substr(0, end);
}

void Label::DrawGraphic(DrawContext& ctx, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty() || ctx.preparing) return;  // texts are not pictures to prepare
    const std::string_view shown = LaidOutPart(text);
    if (shown.size() < text.size() && !_cutWarned) {
        _cutWarned = true;
        Log::Warning("[Label::DrawGraphic] The text of {0} is {1} bytes long; only its first {2} are laid out", object()->Path(), text.size(), shown.size());
    }
    Color c = color * stateTint;
    c.a *= groupAlpha;
    if (c.a <= 0.001f) return;
    Affine2 m = rt->LocalToCanvas();
    Rect r = rt->rect();
    const double scale = static_cast<double>(ctx.pixelsPerUnit) * Vec2(m.a, m.b).Length();
    // Pixels from canvas units, kept within what is ever drawn (also for sizes of 1e20 or NaN).
    auto pixels = [scale](float units, int most) {
        const double v = units * scale;
        return v >= 1 ? static_cast<int>(std::lround(std::min(v, static_cast<double>(most)))) : 1;
    };
    int px = pixels(fontSize, MAX_FONT_PIXELS);
    // An outline is a rim: at most a quarter of the glyphs' size.
    int outline = outlineWidth > 0 ? std::min(pixels(outlineWidth, MAX_FONT_PIXELS), std::max(1, px / 4)) : 0;
    int wrapWidth = wrap ? std::max(1, pixels(r.width, MAX_RASTER_SIDE) - 2 * outline) : 0;
    std::string file = FontFile();
    Color32 rgb = Color{c.r, c.g, c.b, 1}.ToColor32();
    Color32 orgb = outlineColor.ToColor32();
    std::string key = std::string(shown) + '\x1f' + file + '\x1f' + std::to_string(px) + '/' + std::to_string(outline) + '/' + std::to_string(wrapWidth) + '/' +
                      std::to_string(static_cast<int>(alignment)) + '/' + std::to_string(rgb.r) + ',' + std::to_string(rgb.g) + ',' + std::to_string(rgb.b) +
                      '/' + std::to_string(orgb.r) + ',' + std::to_string(orgb.g) + ',' + std::to_string(orgb.b) + ',' + std::to_string(orgb.a) +
                      (shrinkToFit ? "/fit" + std::to_string(pixels(r.height, MAX_RASTER_SIDE)) : "");
    if (key != _key || _owner != ctx.renderer || _ownerId != RendererIds::Of(ctx.renderer) || !_texture) {
        ReleaseTexture();
        const std::string laidOut(shown);
        // A block beyond the raster bounds is drawn at a smaller size.
        if (int fitted = FittedFontPixels(file, laidOut, px, outline, wrapWidth); fitted < px) {
            if (!_sizeWarned) Log::Warning("[Label::DrawGraphic] The text of {0} at {1} pixels is larger than any raster drawn; drawn at {2}", object()->Path(), px, fitted);
            _sizeWarned = true;
            outline = outline > 0 ? std::max(1, outline * fitted / px) : 0;
            px = fitted;
        }
        // The size the text is laid out at: the asked one, or smaller while it does not fit.
        int size = px;
        const int smallest = std::max(1, px / 2);
        const int heightPx = pixels(r.height, MAX_RASTER_SIDE);
        SDL_Surface* glyphs = nullptr;
        // The text with its lines broken where Chinese and Japanese allow it, at the size drawn;
        // SDL_ttf then wraps only a piece wider than a line (at its own measure a line of ours can
        // come out a pixel too wide, and it would break it once more).
        std::string lines;
        int ttfWrap = wrapWidth;
        for (;;) {
            TTF_Font* font = Fonts::Get(file, size);
            if (!font) return;
            const bool canShrink = shrinkToFit && size > smallest;
            if (canShrink && wrapWidth > 0 && WidestWord(font, laidOut) > wrapWidth) {
                size = std::max(smallest, size - std::max(1, size / 10));
                continue;
            }
            // An unwrapped line shrinks while it is wider than the rectangle.
            if (int lineWidth = 0; canShrink && wrapWidth == 0 && TTF_SizeUTF8(font, laidOut.c_str(), &lineWidth, nullptr) == 0 &&
                                   lineWidth + 2 * outline > pixels(r.width, MAX_RASTER_SIDE)) {
                size = std::max(smallest, size - std::max(1, size / 10));
                continue;
            }
            auto measure = [font](const std::string& piece) {
                int w = 0, h = 0;
                return TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0 ? w : 0;
            };
            lines = BreakEastAsianLines(laidOut, wrapWidth, measure);
            ttfWrap = wrapWidth;
            if (lines != laidOut) {
                // Broken here: SDL_ttf breaks at the newlines alone, unless a piece is wider than a line.
                int widest = 0;
                for (size_t at = 0; at <= lines.size();) {
                    const size_t end = std::min(lines.find('\n', at), lines.size());
                    widest = std::max(widest, measure(lines.substr(at, end - at)));
                    at = end + 1;
                }
                if (widest <= wrapWidth) ttfWrap = 0;
            }
            glyphs = RenderText(font, lines, {rgb.r, rgb.g, rgb.b, 255}, ttfWrap, alignment);
            if (!glyphs) {
                Log::Error("[Label::DrawGraphic] Cannot render text: {0}", TTF_GetError());
                return;
            }
            if (canShrink && glyphs->h + 2 * outline > heightPx) {
                SDL_FreeSurface(glyphs);
                size = std::max(smallest, size - std::max(1, size / 10));
                continue;
            }
            break;
        }
        if (outline > 0) {
            // The rim's lines are 2 x outline wider than the glyphs': it wraps that much later, so
            // both break their lines alike.
            TTF_Font* outlined = Fonts::Get(file, size, outline);
            SDL_Surface* rim = outlined ? RenderText(outlined, lines, {orgb.r, orgb.g, orgb.b, orgb.a}, ttfWrap > 0 ? ttfWrap + 2 * outline : 0, alignment)
                                        : nullptr;
            if (rim) {
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                SDL_Rect at{outline, outline, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, rim, &at);
                SDL_FreeSurface(glyphs);
                glyphs = rim;
            }
        }
        _texture = SDL_CreateTextureFromSurface(ctx.renderer, glyphs);
        RendererIds::NoteTextureMade();
        _texW = glyphs->w;
        _texH = glyphs->h;
        SDL_FreeSurface(glyphs);
        if (!_texture) return;
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        _owner = ctx.renderer;
        _ownerId = RendererIds::Of(ctx.renderer);
        _key = key;
    }
    // Place the text block inside the rectangle (canvas units, the element's own space).
    float w = _texW / scale, h = _texH / scale;
    float x = alignment == HorizontalAlign::Left ? r.x : (alignment == HorizontalAlign::Right ? r.x + r.width - w : r.x + (r.width - w) * 0.5f);
    float y = verticalAlignment == VerticalAlign::Bottom ? r.y : (verticalAlignment == VerticalAlign::Top ? r.y + r.height - h : r.y + (r.height - h) * 0.5f);
    const Vec2 lo = m.Apply({x, y}), hi = m.Apply({x + w, y + h});
    _drawn = {std::fmin(lo.x, hi.x), std::fmin(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    DrawTextureQuad(ctx, _texture, m.Apply({x, y}), m.ApplyVector({w, 0}), m.ApplyVector({0, h}), {0, 0}, false, false, Color{1, 1, 1, c.a});
}

}  // namespace engine
