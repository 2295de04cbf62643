/*
 * Holds one renderer's copy of a pixel buffer, made lazily: changes only mark it dirty and the
 * next Get uploads. The copy belongs to the renderer that last uploaded, so two renderers taking
 * turns upload at each switch while the pixels are kept. Once they are released, losing that copy
 * leaves nothing to draw until SetPixels.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RendererIds.h"

namespace engine {

// The sizes read the member, not the moved-from argument, which relies on _pixels being declared
// before them.
Texture::Texture(PixelBuffer pixels) : _pixels(std::move(pixels)), _width(_pixels.width()), _height(_pixels.height()) {}

Texture::~Texture() { Release(); }

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels) { return std::make_shared<Texture>(std::move(pixels)); }

void Texture::SetPixels(PixelBuffer pixels) {
    _pixels = std::move(pixels);
    _width = _pixels.width();
    _height = _pixels.height();
    _released = false;
    _dirty = true;
}

void Texture::ReleasePixelsOnceUploaded() {
    _releaseOnUpload = true;
    // A dirty texture still needs its pixels, so freeing them waits for the upload in Get.
    if (_texture && !_dirty && !_pixels.empty()) {
        _pixels = PixelBuffer();
        _released = true;
    }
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
    // Drawn many times a frame: the owner's liveness is looked up again only after renderers came or went.
    if (_texture && _owner == renderer && !_dirty && _checkedGeneration == RendererIds::Generation()) return _texture;
    // The id is compared too, since a new renderer can get a dead one's address.
    if (_texture && _owner == renderer && _ownerId == RendererIds::Of(renderer) && !_dirty) {
        _checkedGeneration = RendererIds::Generation();
        return _texture;
    }
    if (_pixels.empty()) {
        // Released pixels cannot be uploaded again (to another renderer): said once.
        if (_released && !_reportedLost) {
            _reportedLost = true;
            Log::Warning("[Texture::Get] A {0}x{1} picture released its pixels to a renderer that is gone; it is not drawn", _width, _height);
        }
        return nullptr;
    }
    // Comes after the empty check, so a request from another renderer cannot destroy a copy whose
    // pixels are gone.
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
    // After a failed upload the pixels stay and _texture is null, so the next Get tries again.
    if (_releaseOnUpload && _texture) {
        _pixels = PixelBuffer();
        _released = true;
    }
    return _texture;
}

}  // namespace engine
