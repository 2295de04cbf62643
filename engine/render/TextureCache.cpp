#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Graphics.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer), _rendererId(Graphics::RendererId(renderer)) {}

TextureCache::~TextureCache() { Clear(); }

int TextureCache::RasterWidth(float width, bool sizeChanging) {
    if (width < 1) return 1;
    if (!sizeChanging) return static_cast<int>(std::lround(width));
    float step = std::ceil(std::log2(width) * 8.0f) / 8.0f;
    return static_cast<int>(std::ceil(std::exp2(step)));
}

SDL_Texture* TextureCache::Get(const std::string& artPath, int pixelWidth) {
    auto file = LocateArt(artPath);
    if (!file) {
        if (!_reported[artPath]) Log::Error("[TextureCache::Get] Picture not found: {0}", artPath);
        _reported[artPath] = true;
        return nullptr;
    }
    bool svg = IsSvgFile(*file);
    int width = svg ? pixelWidth : 0;
    std::string key = *file;
    key += '#';
    key += std::to_string(width);
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture;
    }
    if (svg) ReleaseOtherWidths(*file);
    SDL_Surface* s = LoadPictureSurface(*file, width);
    SDL_Texture* t = nullptr;
    if (s) {
        t = SDL_CreateTextureFromSurface(_renderer, s);
        SDL_FreeSurface(s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        ++_loads;
    }
    if (!t && !_reported[artPath]) {
        Log::Error("[TextureCache::Get] Cannot read {0}: {1}", *file, SDL_GetError());
        _reported[artPath] = true;
    }
    _entries[key] = {t, _frame};
    return t;
}

void TextureCache::ReleaseOtherWidths(const std::string& file) {
    const std::string prefix = file + '#';
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.lastUsed < _frame && it->first.compare(0, prefix.size(), prefix) == 0) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::ReleaseUnused() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.lastUsed < _frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    // Textures of a renderer that is gone went with it.
    bool live = Graphics::RendererId(_renderer) == _rendererId;
    for (auto& [key, e] : _entries)
        if (e.texture && live) SDL_DestroyTexture(e.texture);
    _entries.clear();
}

}  // namespace engine
