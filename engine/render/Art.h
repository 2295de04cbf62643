#pragma once
// Art files: pictures (SVG, PNG) under data/art/, found by a path without or with extension.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// The largest raster a picture or text is ever drawn into: at most MAX_RASTER_SIDE pixels a side
// and MAX_RASTER_PIXELS in all (64 MiB of RGBA). A larger request is drawn smaller.
constexpr int MAX_RASTER_SIDE = 16384;
constexpr int64_t MAX_RASTER_PIXELS = int64_t{4096} * 4096;

// Pixel size of a picture.
struct PictureSize {
    int width = 0, height = 0;
};

// The file of a picture: "showcase/heart" is data/art/showcase/heart.svg, else .png; a path
// with an extension is taken as it is. None when there is no such file.
std::optional<std::string> LocateArt(std::string_view artPath);
// True for a file name ending in ".svg".
bool IsSvgFile(std::string_view file);
// Loads a picture file into a new surface; an SVG is drawn `width` pixels wide keeping its
// aspect (0: its own size), narrower where that raster would pass the bounds above (logged once
// per file). Null when it cannot be read (SDL_GetError says why) or a PNG passes the bounds.
SDL_Surface* LoadPictureSurface(const std::string& file, int width);
// The own pixel size of a picture file, read from its header (an SVG's width and height, else
// its viewBox; a PNG's IHDR), cached; none when unreadable.
std::optional<PictureSize> PictureSizeOf(const std::string& file);

}  // namespace engine
