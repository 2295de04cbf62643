#pragma once
// RasterCache: rasters of SVG pictures kept on disk between runs, so that a returning player's
// scenes are prepared from files instead of rasterised again (a full-screen layer takes some
// 25 ms to rasterise and 2 ms to read). A raster is stored under a name made from the picture
// file's path, size and modification time and the width drawn; a file that does not match what
// it is read for (another version of the picture, a torn or damaged write) is removed and the
// picture rasterised again. The folder holds at most its byte limit: the oldest rasters go
// first. Off until a folder is set. Safe to call from any thread.

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine::RasterCache {

// Bytes the folder holds at most by default.
constexpr uint64_t MAX_BYTES = uint64_t{128} << 20;

// Keeps rasters in `folder` (made when first written); an empty folder turns the cache off.
void SetFolder(const std::string& folder, uint64_t maxBytes = MAX_BYTES);
std::string Folder();
// The raster of `file` drawn `width` pixels wide (0: its own size), or null when none is kept.
SDL_Surface* Load(const std::string& file, int width);
// True while a folder is set.
bool Enabled();
// True when a raster of `file` at `width` is kept (it may still turn out stale when loaded).
bool Has(const std::string& file, int width);
// Keeps a raster of `file` made `width` wide (32-bit surfaces only; failures are logged once).
void Store(const std::string& file, int width, const SDL_Surface* surface);
// Rasters read from the folder since it was set (for figures and tests).
uint64_t Hits();

}  // namespace engine::RasterCache
