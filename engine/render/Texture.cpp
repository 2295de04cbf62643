#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/RendererIds.h"

namespace engine {

Texture::Texture(PixelBuffer pixels) : _pixels(std::move(pixels)) {}

Texture::~Texture() { Release(); }

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels) { return std::make_shared<Texture>(std::move(pixels)); }

void Texture::SetPixels(PixelBuffer pixels) {
    _pixels = std::move(pixels);
    _dirty = true;
}

void Texture::Release() {
    // A texture outliving its renderer must not touch it: SDL freed it with the renderer.
    if (_texture && RendererIds::Of(_owner) == _ownerId) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _owner = nullptr;
    _ownerId = 0;
    _checkedGeneration = 0;
    _dirty = true;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    if (_pixels.empty()) return nullptr;
    // Drawn many times a frame: the owner's liveness is looked up again only after renderers came or went.
    if (_texture && _owner == renderer && !_dirty && _checkedGeneration == RendererIds::Generation()) return _texture;
    if (_texture && _owner == renderer && _ownerId == RendererIds::Of(renderer) && !_dirty) {
        _checkedGeneration = RendererIds::Generation();
        return _texture;
    }
    Release();
    _opaque = std::all_of(_pixels.pixels().begin(), _pixels.pixels().end(), [](Color32 c) { return c.a == 255; });
    SDL_Surface* s = _pixels.ToSurface();
    if (!s) return nullptr;
    _texture = SDL_CreateTextureFromSurface(renderer, s);
    RendererIds::NoteTextureMade();
    SDL_FreeSurface(s);
    if (_texture) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    _owner = renderer;
    _ownerId = RendererIds::Of(renderer);
    _checkedGeneration = RendererIds::Generation();
    _dirty = false;
    return _texture;
}

}  // namespace engine
