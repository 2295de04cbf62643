/*
 * Gives live SDL renderers run-unique numbers, kept by address, and counts renderer changes and
 * textures made.
 */
#include "engine/render/RendererIds.h"

#include <map>

namespace engine::RendererIds {

namespace {
std::map<SDL_Renderer*, uint64_t>& LiveRenderers() {
    static std::map<SDL_Renderer*, uint64_t> live;
    return live;
}
uint64_t g_nextRendererId = 0;
uint64_t g_generation = 1;
uint64_t g_texturesMade = 0;
}  // namespace

uint64_t Generation() { return g_generation; }

void Note(SDL_Renderer* renderer, bool alive) {
    ++g_generation;
    // Numbering starts at 1, leaving 0 for "none", and a reused address gets a new number, so ids
    // remembered from its former renderer no longer match.
    if (alive) LiveRenderers()[renderer] = ++g_nextRendererId;
    else LiveRenderers().erase(renderer);
}

uint64_t Of(SDL_Renderer* renderer) {
    auto it = LiveRenderers().find(renderer);
    return it == LiveRenderers().end() ? 0 : it->second;
}

void NoteTextureMade() { ++g_texturesMade; }

uint64_t TexturesMade() { return g_texturesMade; }

}  // namespace engine::RendererIds
