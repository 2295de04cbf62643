#include "engine/render/ScaledCopies.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RendererIds.h"

namespace engine {

namespace {
// The part [lo, lo + size) of a source span of `srcSize` starting at `srcStart` that lands on the
// visible part [shownFrom, shownFrom + shownSize) of its destination span [dstStart, dstStart +
// dstSize), in whole source pixels.
void SourceWindow(int srcStart, int srcSize, int dstStart, int dstSize, int shownFrom, int shownSize, int& lo, int& size) {
    const double k = static_cast<double>(srcSize) / dstSize;
    const double from = srcStart + (shownFrom - dstStart) * k;
    const double to = srcStart + (shownFrom + shownSize - dstStart) * k;
    lo = std::clamp(static_cast<int>(std::lround(from)), srcStart, srcStart + srcSize - 1);
    const int hi = std::clamp(static_cast<int>(std::lround(to)), lo + 1, srcStart + srcSize);
    size = hi - lo;
}
}  // namespace

ScaledCopies::~ScaledCopies() { Release(); }

bool ScaledCopies::Takes(SDL_Renderer* renderer) {
    const uint64_t id = RendererIds::Of(renderer);
    if (id != _renderer || renderer != _sdl) {
        Release();
        _sdl = renderer;
        _renderer = id;
        SDL_RendererInfo info;
        _software = id != 0 && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return _software;
}

bool ScaledCopies::Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b,
                        Uint8 a, SDL_BlendMode blend) {
    if (!texture || !Takes(renderer)) return false;
    int tw = 0, th = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0 || SDL_BYTESPERPIXEL(format) != 4) return false;
    const SDL_Rect whole{0, 0, tw, th};
    const SDL_Rect s = src ? *src : whole;
    // The software renderer places a copy at whole pixels by dropping the fractions.
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (d.w <= 0 || d.h <= 0 || s.w <= 0 || s.h <= 0 || (d.w == s.w && d.h == s.h)) return false;
    // The target's size; a viewport or a scale of its own is left to SDL.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    if (target ? SDL_QueryTexture(target, nullptr, nullptr, &w, &h) != 0 : SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != w || viewport.h != h || scaleX != 1 || scaleY != 1) return false;
    const SDL_Rect bounds{0, 0, w, h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&d, &bounds, &shown)) return true;  // wholly outside: nothing shows
    if (shown.w * shown.h < MIN_PIXELS) return false;

    Scratch* scratch = ScratchFor(format, w, h);
    if (!scratch) return false;
    SDL_Rect part;
    SourceWindow(s.x, s.w, d.x, d.w, shown.x, shown.w, part.x, part.w);
    SourceWindow(s.y, s.h, d.y, d.h, shown.y, shown.h, part.y, part.h);
    const SDL_Rect into{0, 0, shown.w, shown.h};
    // Scaled as it is (no tint, no blending: SDL's straight stretch), then laid on the target.
    // The texture's own settings are put back: recorded frames read them.
    Uint8 r0, g0, b0, a0;
    SDL_BlendMode blend0;
    SDL_GetTextureColorMod(texture, &r0, &g0, &b0);
    SDL_GetTextureAlphaMod(texture, &a0);
    SDL_GetTextureBlendMode(texture, &blend0);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool stretched = SDL_SetRenderTarget(renderer, scratch->texture) == 0 && SDL_RenderCopy(renderer, texture, &part, &into) == 0;
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureColorMod(texture, r0, g0, b0);
    SDL_SetTextureAlphaMod(texture, a0);
    SDL_SetTextureBlendMode(texture, blend0);
    if (!stretched) return false;
    SDL_SetTextureColorMod(scratch->texture, r, g, b);
    SDL_SetTextureAlphaMod(scratch->texture, a);
    SDL_SetTextureBlendMode(scratch->texture, blend);
    SDL_RenderCopy(renderer, scratch->texture, &into, &shown);
    scratch->idleFrames = 0;
    ++_copies;
    return true;
}

ScaledCopies::Scratch* ScaledCopies::ScratchFor(Uint32 format, int width, int height) {
    Scratch* slot = nullptr;
    for (Scratch& s : _scratches) {
        if (s.texture && s.format == format) {
            if (s.width == width && s.height == height) return &s;
            Free(s);
        }
        // An empty slot, else the one unused the longest.
        if (!slot || (slot->texture && (!s.texture || s.idleFrames > slot->idleFrames))) slot = &s;
    }
    Free(*slot);
    slot->texture = SDL_CreateTexture(_sdl, format, SDL_TEXTUREACCESS_TARGET, width, height);
    RendererIds::NoteTextureMade();
    if (!slot->texture) return nullptr;
    slot->format = format;
    slot->width = width;
    slot->height = height;
    return slot;
}

void ScaledCopies::BeginFrame() {
    for (Scratch& s : _scratches)
        if (s.texture && ++s.idleFrames > IDLE_FRAMES) Free(s);
}

void ScaledCopies::Free(Scratch& scratch) {
    if (scratch.texture && RendererIds::Of(_sdl) == _renderer) SDL_DestroyTexture(scratch.texture);
    scratch = {};
}

void ScaledCopies::Release() {
    for (Scratch& s : _scratches) Free(s);
}

int ScaledCopies::scratches() const {
    int n = 0;
    for (const Scratch& s : _scratches) n += s.texture != nullptr;
    return n;
}

}  // namespace engine
