#pragma once
// Bookkeeping of live SDL renderers, so textures made by one are never used or freed after it is
// gone (even when a new renderer gets the same address).

#include <SDL.h>

#include <cstdint>

namespace engine::RendererIds {

// Called where an SDL renderer is made (`alive`) and before it is destroyed.
void Note(SDL_Renderer* renderer, bool alive);
// A number unique to the live renderer at this address for the whole run; 0 when none lives.
uint64_t Of(SDL_Renderer* renderer);
// Changes whenever a renderer is noted made or gone: an answer of Of holds while it stays.
uint64_t Generation();
// Called wherever an SDL texture is made: a recorded frame naming a texture address then no
// longer matches an earlier one.
void NoteTextureMade();
// Textures made so far in the run.
uint64_t TexturesMade();

}  // namespace engine::RendererIds
