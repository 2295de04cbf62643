/*
 * Turns art paths into files, measures pictures and loads them into surfaces. LocateArt remembers
 * what LocateArtFile finds, and PictureSizeOf remembers sizes by file name. LoadPictureSurface
 * asks for the size first, so an oversized PNG is refused and an oversized SVG request reduced
 * before the raster is made. The surface it returns belongs to the caller.
 */
#include "engine/render/Art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

std::optional<std::string> LocateArtFile(std::string_view artPath);

std::optional<std::string> LocateArt(std::string_view artPath) {
    // Drawing asks every frame: remember answers per data folder and path.
    static std::unordered_map<std::string, std::optional<std::string>> known;
    // The data folder is part of the key, so answers from one root are not reused after
    // SetDataRoot names another. Misses are remembered too: a file added later under the same root
    // stays unfound for the run.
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
    // A dot counts only after the last slash: "v1.2/heart" has no extension and goes on to
    // "v1.2/heart.svg".
    bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    if (hasExtension) return Resources::Locate(rel);
    if (auto svg = Resources::Locate(rel + ".svg")) return svg;
    return Resources::Locate(rel + ".png");
}

bool IsSvgFile(std::string_view file) {
    return file.size() >= 4 && (file.substr(file.size() - 4) == ".svg" || file.substr(file.size() - 4) == ".SVG");
}

namespace {

bool WithinRasterBounds(int64_t width, int64_t height) {
    // The product is taken in 64 bits, so two large int sides cannot overflow it. 16384 x 1024 is
    // exactly the pixel limit and passes; 16384 x 1025 does not.
    return width <= MAX_RASTER_SIDE && height <= MAX_RASTER_SIDE && width * height <= MAX_RASTER_PIXELS;
}

// Logs once per file that its raster was bounded.
void WarnBounded(const std::string& file, const std::string& what) {
    static std::mutex lock;
    static std::unordered_set<std::string> warned;
    std::lock_guard<std::mutex> hold(lock);
    // insert reports whether the name is new, which makes the test and the marking one step under
    // the lock.
    if (warned.insert(file).second) Log::Warning("[Art] {0}: {1}", file, what);
}

}  // namespace

SDL_Surface* LoadPictureSurface(const std::string& file, int width) {
    std::optional<PictureSize> own = PictureSizeOf(file);
    if (!IsSvgFile(file)) {
        // A picture of unknown size goes on to the decoder, which fails with its own error. The
        // requested width plays no part for anything but an SVG.
        if (own && !WithinRasterBounds(own->width, own->height)) {
            WarnBounded(file, "a picture of " + std::to_string(own->width) + " x " + std::to_string(own->height) + " pixels is larger than any raster drawn; not loaded");
            SDL_SetError("picture larger than %d x %d pixels", MAX_RASTER_SIDE, MAX_RASTER_SIDE);
            return nullptr;
        }
        return IMG_Load(file.c_str());
    }
    // A zero tells SDL_image to derive that side from the aspect; two zeros ask for the SVG's own
    // size.
    int drawn = std::max(0, width), drawnHeight = 0;
    if (own && own->width > 0 && own->height > 0) {
        // The widest raster of this aspect within the bounds.
        const double aspect = static_cast<double>(own->height) / own->width;
        // The three limits are the width itself, the height turned into a width, and the pixel
        // count. For a 100 x 400 SVG the aspect is 4, giving 16384, 4096 and 2048; the least wins,
        // and 2048 x 8192 just fills the pixel limit.
        const double widest = std::min({static_cast<double>(MAX_RASTER_SIDE), MAX_RASTER_SIDE / aspect, std::sqrt(MAX_RASTER_PIXELS / aspect)});
        const int asked = drawn > 0 ? drawn : own->width;
        if (asked > widest) {
            // Both sides given: a picture too thin for one pixel at the bound is stretched to one.
            drawn = std::max(1, static_cast<int>(widest));
            // The clamp matters for extreme shapes: at an aspect of 100000 the width becomes 1 and
            // the height 100000, cut to 16384.
            drawnHeight = static_cast<int>(std::clamp(std::lround(drawn * aspect), 1l, static_cast<long>(MAX_RASTER_SIDE)));
            WarnBounded(file, "asked for a raster " + std::to_string(asked) + " pixels wide; drawn " + std::to_string(drawn) + " x " + std::to_string(drawnHeight) + ", the most its bounds allow");
        }
    } else if (drawn > MAX_RASTER_SIDE) {
        // Without a known size there is no aspect to check, so only the width is capped.
        drawn = MAX_RASTER_SIDE;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, drawn, drawnHeight);
    // The SVG loader leaves the stream open, so it is closed here whether or not a surface came
    // back.
    SDL_RWclose(rw);
    return s;
}

namespace {

// A length of the root <svg> element in pixels (96 per inch); none for a percentage or garbage.
std::optional<float> SvgLength(std::string_view text) {
    // strtof needs a terminated string, and a view into the tag does not end at the closing quote.
    std::string value(text);
    char* end = nullptr;
    float v = std::strtof(value.c_str(), &end);
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (end == value.c_str() || !(v > 0)) return std::nullopt;
    std::string_view unit(end);
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return v;
    // A point is 1/72 inch, so "72pt" gives 96 pixels, the same as "1in" or "2.54cm".
    if (unit == "pt") return v * 96.0f / 72.0f;
    if (unit == "pc") return v * 16.0f;
    if (unit == "in") return v * 96.0f;
    if (unit == "cm") return v * 96.0f / 2.54f;
    if (unit == "mm") return v * 96.0f / 25.4f;
    return std::nullopt;
}

// The value of attribute `name` in the text of one element's start tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        char before = at > 0 ? tag[at - 1] : ' ';
        // The name must follow white space; otherwise "width" would match inside "stroke-width".
        if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
        size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        size_t close = tag.find(tag[i], i + 1);
        // A quote that never closes ends the search, since the rest of the tag would be part of
        // that value.
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// The size an SVG is drawn at by default, read from the width and height of its root element
// (the viewBox's when they are missing or relative).
std::optional<PictureSize> SvgSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The whole root start tag must lie within these first 4096 bytes, or no size is found.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A shorter file makes read fail but still fills the front, so the count decides how much is
    // text.
    head.resize(static_cast<size_t>(in.gcount()));
    size_t start = head.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    size_t close = head.find('>', start);
    if (close == std::string::npos) return std::nullopt;
    std::string_view tag = std::string_view(head).substr(start + 4, close - start - 4);
    std::optional<float> w, h;
    if (auto a = Attribute(tag, "width")) w = SvgLength(*a);
    if (auto a = Attribute(tag, "height")) h = SvgLength(*a);
    // The viewBox is consulted when either side is unknown, but fills in only the unknown one.
    if (!w || !h) {
        auto box = Attribute(tag, "viewBox");
        if (!box) return std::nullopt;
        std::string values(*box);
        // sscanf skips blanks between numbers but not commas, so "0,0,100,50" has to become "0 0
        // 100 50".
        for (char& c : values)
            if (c == ',') c = ' ';
        float minX = 0, minY = 0, bw = 0, bh = 0;
        if (std::sscanf(values.c_str(), "%f %f %f %f", &minX, &minY, &bw, &bh) != 4 || !(bw > 0) || !(bh > 0)) return std::nullopt;
        if (!w) w = bw;
        if (!h) h = bh;
    }
    // Sizes beyond any raster are kept within an int; drawing bounds them further.
    auto pixels = [](float v) { return static_cast<int>(std::min(std::ceil(v), 1e9f)); };
    return PictureSize{pixels(*w), pixels(*h)};
}

// The size in a PNG's header.
std::optional<PictureSize> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    // 24 bytes reach exactly to the end of the height: signature at 0, chunk length at 8, "IHDR"
    // at 12, width at 16, height at 20.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, b) || std::string_view(reinterpret_cast<char*>(b + 12), 4) != "IHDR") return std::nullopt;
    // PNG numbers are big-endian: 00 00 02 80 is 2 * 256 + 128 = 640. A set top bit comes out
    // negative and is refused below.
    auto be = [&](int at) { return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]); };
    if (be(16) <= 0 || be(20) <= 0) return std::nullopt;
    return PictureSize{be(16), be(20)};
}

}  // namespace

std::optional<PictureSize> PictureSizeOf(const std::string& file) {
    // Read from the file's header, never by drawing the picture.
    static std::unordered_map<std::string, PictureSize> sizes;
    if (auto it = sizes.find(file); it != sizes.end()) return it->second;
    std::optional<PictureSize> size = IsSvgFile(file) ? SvgSize(file) : PngSize(file);
    // A PNG with a bad header also lands here; an SVG without a size does not.
    if (!size && !IsSvgFile(file)) {
        // Another image format: its decoder knows.
        if (SDL_Surface* s = IMG_Load(file.c_str())) {
            size = PictureSize{s->w, s->h};
            SDL_FreeSurface(s);
        }
    }
    // Only successes are kept, so a file that could not be measured is tried again on the next
    // call.
    if (size) sizes[file] = *size;
    return size;
}

}  // namespace engine
