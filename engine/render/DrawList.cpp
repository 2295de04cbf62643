/*
 * Records a frame's draw calls as plain commands that can be compared with another list and played
 * back in ranges on an SDL renderer. Each recording call appends one command; geometry also copies
 * its vertices and indices into two shared arrays, where the command keeps only offsets and
 * counts. CommonPrefix and LastCovering inspect the recording without drawing, and their results
 * are indices that suit the range taken by Execute. Textures are held as bare pointers, so they
 * must outlive the list's last playback.
 */
#include "engine/render/DrawList.h"

#include <cstring>

#include "engine/render/ScaledCopies.h"

namespace engine {

// The three arrays are emptied together because geometry commands hold offsets into the other two.
// Clearing a vector keeps its capacity, so recording the next frame rarely allocates.
void DrawList::Reset() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::Clear(Uint8 r, Uint8 g, Uint8 b) {
    Command c;
    c.kind = Command::Kind::Clear;
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = 255;
    _commands.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode blend) {
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = texture;
    c.dst = dst;
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = a;
    c.blend = blend;
    _commands.push_back(c);
}

void DrawList::CopyPart(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a,
                        SDL_BlendMode blend) {
    // Copy has just pushed the command, so back() is the one to narrow. A src width of 0 would
    // mean the whole texture again.
    Copy(texture, dst, r, g, b, a, blend);
    _commands.back().src = src;
}

void DrawList::CopyEx(SDL_Texture* texture, const SDL_FRect& dst, double angle, SDL_FPoint center, int flip, Uint8 r, Uint8 g, Uint8 b,
                      Uint8 a, SDL_BlendMode blend) {
    Copy(texture, dst, r, g, b, a, blend);
    Command& c = _commands.back();
    c.kind = Command::Kind::CopyEx;
    c.angle = angle;
    c.center = center;
    c.flip = flip;
}

void DrawList::Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
    Command c;
    c.kind = Command::Kind::Geometry;
    c.texture = texture;
    // Modulation and blend mode are state that later calls may change, so their values are
    // captured now and set again at playback. Without a texture the colour fields stay 0 and only
    // the renderer's blend mode matters.
    if (texture) {
        SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
        SDL_GetTextureAlphaMod(texture, &c.a);
        SDL_GetTextureBlendMode(texture, &c.blend);
    } else {
        SDL_GetRenderDrawBlendMode(renderer, &c.blend);
    }
    // The offsets are taken before the insert, so they point at this command's first entries. The
    // index values stay relative to its own vertices: with 100 vertices already stored, index 0
    // still means stored vertex 100, because Execute passes a pointer to that one.
    c.firstVertex = static_cast<int>(_vertices.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(_indices.size());
    c.indexCount = indexCount;
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    _indices.insert(_indices.end(), indices, indices + indexCount);
    _commands.push_back(c);
}

bool DrawList::Covers(size_t i, int width, int height) const {
    const Command& c = _commands[i];
    if (c.kind == Command::Kind::Clear) return true;
    // An unblended copy replaces what lies below, whatever its alpha. On a 1920 x 1080 screen a
    // dst of x -10 and width 1940 reaches 1930, so it covers the width. Rotated copies and
    // geometry are not considered.
    return c.kind == Command::Kind::Copy && c.blend == SDL_BLENDMODE_NONE && c.dst.x <= 0 && c.dst.y <= 0 && c.dst.x + c.dst.w >= width &&
           c.dst.y + c.dst.h >= height;
}

size_t DrawList::LastCovering(int width, int height) const {
    // The test comes before the decrement, so a list of 3 is visited as 2, 1, 0 and an empty one
    // ends at once despite the unsigned index.
    for (size_t i = _commands.size(); i-- > 0;)
        if (Covers(i, width, height)) return i;
    return 0;
}

// Index i must exist in both lists. Textures are compared by pointer, not by their pixels.
bool DrawList::Same(const DrawList& o, size_t i) const {
    const Command& a = _commands[i];
    const Command& b = o._commands[i];
    if (a.kind != b.kind || a.texture != b.texture || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a || a.blend != b.blend) return false;
    switch (a.kind) {
        case Command::Kind::Clear: return true;
        case Command::Kind::CopyEx:
            if (a.angle != b.angle || a.center.x != b.center.x || a.center.y != b.center.y || a.flip != b.flip) return false;
            [[fallthrough]];
        case Command::Kind::Copy:
            if (a.src.x != b.src.x || a.src.y != b.src.y || a.src.w != b.src.w || a.src.h != b.src.h) return false;
            return a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h;
        case Command::Kind::Geometry:
            // Offsets are left out of the comparison, since equal triangles may lie at different
            // places in the two lists. The contents are compared byte by byte.
            return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                   std::memcmp(&_vertices[a.firstVertex], &o._vertices[b.firstVertex], sizeof(SDL_Vertex) * a.vertexCount) == 0 &&
                   std::memcmp(&_indices[a.firstIndex], &o._indices[b.firstIndex], sizeof(int) * a.indexCount) == 0;
    }
    return false;
}

size_t DrawList::CommonPrefix(const DrawList& other) const {
    // Counting stops at the first difference, because later commands draw over what came before:
    // A, B, C, D against A, B, X, D gives 2.
    size_t n = std::min(size(), other.size()), i = 0;
    while (i < n && Same(other, i)) ++i;
    return i;
}

void DrawList::Execute(SDL_Renderer* renderer, size_t from, size_t to, ScaledCopies* scaled) const {
    for (size_t i = from; i < to && i < _commands.size(); ++i) {
        const Command& c = _commands[i];
        if (c.kind == Command::Kind::Clear) {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
            SDL_RenderClear(renderer);
            continue;
        }
        // A true result means the scaled copy has been drawn, so the command is finished;
        // otherwise it falls through to the plain SDL copy.
        if (c.kind == Command::Kind::Copy && scaled && scaled->Copy(renderer, c.texture, c.src.w > 0 ? &c.src : nullptr, c.dst, c.r, c.g, c.b, c.a, c.blend))
            continue;
        // Several commands may share one texture with different tints, so its state is set again
        // before each draw.
        if (c.texture) {
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
        }
        switch (c.kind) {
            case Command::Kind::Copy: SDL_RenderCopyF(renderer, c.texture, c.src.w > 0 ? &c.src : nullptr, &c.dst); break;
            case Command::Kind::CopyEx:
                SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, c.angle, &c.center, static_cast<SDL_RendererFlip>(c.flip));
                break;
            case Command::Kind::Geometry:
                if (!c.texture) SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_RenderGeometry(renderer, c.texture, &_vertices[c.firstVertex], c.vertexCount, &_indices[c.firstIndex], c.indexCount);
                break;
            default: break;
        }
    }
}

}  // namespace engine
