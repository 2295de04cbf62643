#include "engine/ui/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/RendererIds.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Fonts.h"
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
}  // namespace

std::string_view Label::LaidOutPart(std::string_view text) {
    if (text.size() <= MAX_TEXT_BYTES) return text;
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
    float scale = ctx.pixelsPerUnit * Vec2(m.a, m.b).Length();
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    int outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
    int wrapWidth = wrap ? std::max(1, static_cast<int>(r.width * scale) - 2 * outline) : 0;
    std::string file = FontFile();
    Color32 rgb = Color{c.r, c.g, c.b, 1}.ToColor32();
    Color32 orgb = outlineColor.ToColor32();
    std::string key = std::string(shown) + '\x1f' + file + '\x1f' + std::to_string(px) + '/' + std::to_string(outline) + '/' + std::to_string(wrapWidth) + '/' +
                      std::to_string(static_cast<int>(alignment)) + '/' + std::to_string(rgb.r) + ',' + std::to_string(rgb.g) + ',' + std::to_string(rgb.b) +
                      '/' + std::to_string(orgb.r) + ',' + std::to_string(orgb.g) + ',' + std::to_string(orgb.b) + ',' + std::to_string(orgb.a);
    if (key != _key || _owner != ctx.renderer || _ownerId != RendererIds::Of(ctx.renderer) || !_texture) {
        ReleaseTexture();
        TTF_Font* font = Fonts::Get(file, px);
        if (!font) return;
        const std::string laidOut(shown);
        SDL_Surface* glyphs = RenderText(font, laidOut, {rgb.r, rgb.g, rgb.b, 255}, wrapWidth, alignment);
        if (!glyphs) {
            Log::Error("[Label::DrawGraphic] Cannot render text: {0}", TTF_GetError());
            return;
        }
        if (outline > 0) {
            TTF_Font* outlined = Fonts::Get(file, px, outline);
            SDL_Surface* rim = outlined ? RenderText(outlined, laidOut, {orgb.r, orgb.g, orgb.b, orgb.a}, wrapWidth, alignment) : nullptr;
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
    DrawTextureQuad(ctx, _texture, m.Apply({x, y}), m.ApplyVector({w, 0}), m.ApplyVector({0, h}), {0, 0}, false, false, Color{1, 1, 1, c.a});
}

}  // namespace engine
