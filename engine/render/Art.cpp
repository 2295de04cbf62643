#include "engine/render/Art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_map>

#include "engine/platform/Resources.h"

namespace engine {

std::optional<std::string> LocateArtFile(std::string_view artPath);

std::optional<std::string> LocateArt(std::string_view artPath) {
    // Drawing asks every frame: remember answers per data folder and path.
    static std::unordered_map<std::string, std::optional<std::string>> known;
    std::string key = Resources::DataRoot() + "|" + std::string(artPath);
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::optional<std::string> found = LocateArtFile(artPath);
    known[key] = found;
    return found;
}

std::optional<std::string> LocateArtFile(std::string_view artPath) {
    std::string rel = "art/" + std::string(artPath);
    auto dot = artPath.rfind('.');
    auto slash = artPath.rfind('/');
    bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    if (hasExtension) return Resources::Locate(rel);
    if (auto svg = Resources::Locate(rel + ".svg")) return svg;
    return Resources::Locate(rel + ".png");
}

bool IsSvgFile(std::string_view file) {
    return file.size() >= 4 && (file.substr(file.size() - 4) == ".svg" || file.substr(file.size() - 4) == ".SVG");
}

SDL_Surface* LoadPictureSurface(const std::string& file, int width) {
    if (!IsSvgFile(file)) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width > 0 ? width : 0, 0);
    SDL_RWclose(rw);
    return s;
}

std::optional<PictureSize> PictureSizeOf(const std::string& file) {
    static std::unordered_map<std::string, PictureSize> sizes;
    if (auto it = sizes.find(file); it != sizes.end()) return it->second;
    SDL_Surface* s = LoadPictureSurface(file, 0);
    if (!s) return std::nullopt;
    PictureSize size{s->w, s->h};
    SDL_FreeSurface(s);
    sizes[file] = size;
    return size;
}

}  // namespace engine
