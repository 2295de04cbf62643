#pragma once
// ScaledCopies: large scaled copies of SDL's software renderer without a new surface each.
//
// SDL's software renderer scales a blended picture (or one that reaches past the edge of the
// target) into a surface of the copy's whole size made for that one copy, then blends it: a
// 1728 x 972 background drawn during a camera zoom maps, zeroes and frees 6.7 MB every frame, and
// a pulsing glow does the same with its own size. Here such a copy is scaled, with the texture's
// own filter and only over the part that shows, into a kept scratch texture of the target's size
// and the picture's pixel format (SDL's straight stretch, no conversion), then copied from it
// unscaled with the copy's colour, opacity and blend. Renderers other than SDL's software one are
// left to draw as they do.
//
//   ScaledCopies scaled;
//   if (!scaled.Copy(renderer, texture, nullptr, dst, 255, 255, 255, 255, SDL_BLENDMODE_BLEND))
//       SDL_RenderCopyF(renderer, texture, nullptr, &dst);   // not one it takes
//
// A scratch goes once no copy used it for IDLE_FRAMES frames (BeginFrame counts them); at most
// SCRATCHES are kept (pictures come in one or two pixel formats).

#include <SDL.h>

#include <cstdint>

namespace engine {

class ScaledCopies {
public:
    // Copies below this many pixels of the target (a quarter of a 256 x 256 picture) are left to
    // SDL: its own scratch for them is small.
    static constexpr int MIN_PIXELS = 16384;
    // Rendered frames without a copy through the scratch before it is released.
    static constexpr int IDLE_FRAMES = 120;
    static constexpr int SCRATCHES = 2;

    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Draws the part `src` (null: all) of `texture` scaled into `dst` of the renderer's current
    // target, modulated by r g b a and blended by `blend`, as SDL_RenderCopyF would; false (and
    // nothing drawn) when the copy is not one to take: another renderer, no scaling, a small one.
    bool Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a,
              SDL_BlendMode blend);
    // Marks a rendered frame; releases the scratch after IDLE_FRAMES frames without use.
    void BeginFrame();
    // Destroys the scratch textures (when their renderer still lives).
    void Release();

    // Copies taken since the start (for tests and figures), and the scratch textures held.
    int64_t copies() const { return _copies; }
    int scratches() const;

private:
    struct Scratch {
        SDL_Texture* texture = nullptr;
        Uint32 format = 0;
        int width = 0, height = 0;
        int idleFrames = 0;
    };
    bool Takes(SDL_Renderer* renderer);
    // A scratch of `format` and the given size, made when needed; null when none can be made.
    Scratch* ScratchFor(Uint32 format, int width, int height);
    void Free(Scratch& scratch);
    SDL_Renderer* _sdl = nullptr;
    Scratch _scratches[SCRATCHES];
    uint64_t _renderer = 0;  // the renderer the scratches and `_software` belong to
    bool _software = false;
    int64_t _copies = 0;
};

}  // namespace engine
