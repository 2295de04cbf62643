#pragma once
// DrawList: the draw commands of one frame, recorded instead of sent to SDL, so a frame that
// repeats the last one's work can reuse it. Graphics records windowed frames: commands hidden
// below the last full-screen opaque one are dropped, and a run of leading commands unchanged
// since the previous frame is drawn once into a screen-sized texture and copied from then on.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class ScaledCopies;

class DrawList {
public:
    struct Command {
        enum class Kind : uint8_t { Clear, Copy, CopyEx, Geometry } kind = Kind::Clear;
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        // Copy: the part of the texture drawn (w == 0: all of it).
        SDL_Rect src{};
        double angle = 0;
        SDL_FPoint center{};
        int flip = 0;
        Uint8 r = 0, g = 0, b = 0, a = 0;  // clear colour or texture modulation
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        // Geometry: where its vertices and indices lie in the list's arrays.
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    void Reset();
    void Clear(Uint8 r, Uint8 g, Uint8 b);
    // A copy with the texture's modulation and blend mode as they are to be drawn.
    void Copy(SDL_Texture* texture, const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode blend);
    // A copy of the part `src` of the texture (pixels, origin top-left).
    void CopyPart(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode blend);
    void CopyEx(SDL_Texture* texture, const SDL_FRect& dst, double angle, SDL_FPoint center, int flip, Uint8 r, Uint8 g, Uint8 b, Uint8 a,
                SDL_BlendMode blend);
    // Triangles (with the texture's current modulation and blend mode, or the renderer's blend
    // mode when untextured).
    void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    size_t size() const { return _commands.size(); }
    // The last command that covers a `width` x `height` screen wholly and opaquely (a clear or
    // an unblended copy over all of it); 0 when none does.
    size_t LastCovering(int width, int height) const;
    // True when command `i` paints every pixel (what was there before does not show).
    bool Covers(size_t i, int width, int height) const;
    // How many leading commands this list shares with `other`.
    size_t CommonPrefix(const DrawList& other) const;
    // Sends commands [from, to) to the renderer's current target; large scaled copies go through
    // `scaled` when given.
    void Execute(SDL_Renderer* renderer, size_t from, size_t to, ScaledCopies* scaled = nullptr) const;

private:
    bool Same(const DrawList& other, size_t i) const;
    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
