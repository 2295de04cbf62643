/*
 * Holds pictures bottom row first and converts them to and from SDL surfaces, which run top row
 * first. Load and DecodePng both go through FromSurface, and EncodePng and SavePng through
 * ToSurface, so the row flip lives in those two conversions alone. Both encoders give SDL_image a
 * stream that collects its output in memory. The pixel storage comes zeroed from the allocation
 * functions at the top, which the constructor relies on to make a clear picture without writing
 * it.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"
#include "engine/render/Art.h"

namespace engine {

namespace {
// 2 MiB. Only the Linux branches below use these constants, hence the attribute.
[[maybe_unused]] constexpr size_t HUGE_PAGE = 2u << 20;
// Blocks from this size on (a 1024 x 1024 picture) are mapped on their own.
[[maybe_unused]] constexpr size_t LARGE_BLOCK = 2 * HUGE_PAGE;
}  // namespace

// Zeroed memory for pixels. A large block is mapped from the system in huge pages where it
// allows them: writing a whole picture then costs a few page faults instead of thousands.
void* AllocateZeroedPixels(size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // FreeZeroedPixels decides by the same threshold, so the two tests must stay alike.
    if (bytes < LARGE_BLOCK) return std::calloc(bytes, 1);
    // Rounded up to whole huge pages: 5 MiB becomes 6 MiB.
    const size_t size = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    // The system may return a start that is not on a huge page boundary, so one extra huge page is
    // mapped to leave room for moving it. Fresh anonymous memory reads as zero.
    void* raw = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto base = reinterpret_cast<uintptr_t>(raw);
    // The first boundary at or after the start. For 6 MiB mapped from address 3 MiB, the mapping
    // ends at 11 MiB; the block becomes 4 to 10 MiB, and the spare parts at 3 to 4 and 10 to 11
    // are given back.
    uintptr_t aligned = (base + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    if (aligned > base) munmap(raw, aligned - base);
    if (aligned + size < base + size + HUGE_PAGE) munmap(reinterpret_cast<void*>(aligned + size), base + size + HUGE_PAGE - aligned - size);
    // Only a hint, so its result is ignored: the memory works with ordinary pages too.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
#else
    return std::calloc(bytes, 1);
#endif
}

// Needs the byte count the block was allocated with, since it both selects the way of freeing and
// gives the length to unmap.
void FreeZeroedPixels(void* p, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= LARGE_BLOCK) {
        munmap(p, (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE);
        return;
    }
#endif
    (void)bytes;
    std::free(p);
}

// Negative sizes count as 0 and give an empty picture.
PixelBuffer::PixelBuffer(int width, int height, Color32 fill) : _width(std::max(0, width)), _height(std::max(0, height)) {
    const size_t n = static_cast<size_t>(_width) * _height;
    // This works because the vector is new: the allocator constructs such elements without
    // writing, so they show whatever the memory holds, here zeros.
    if (fill == Color32{}) _pixels.resize(n);  // zeroed memory, nothing written
    else _pixels.assign(n, fill);
}

std::optional<PixelBuffer> PixelBuffer::Load(std::string_view artPath, int width) {
    auto file = LocateArt(artPath);
    if (!file) {
        Log::Error("[PixelBuffer::Load] Picture not found: {0}", artPath);
        return std::nullopt;
    }
    SDL_Surface* s = LoadPictureSurface(*file, width);
    if (!s) {
        Log::Error("[PixelBuffer::Load] Cannot read {0}: {1}", *file, SDL_GetError());
        return std::nullopt;
    }
    auto out = FromSurface(s);
    // The pixels have been copied by now, so the surface goes whether or not the conversion
    // succeeded.
    SDL_FreeSurface(s);
    return out;
}

std::optional<PixelBuffer> PixelBuffer::FromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    // RGBA32 means the bytes R, G, B, A in this order on any machine, so whole rows can be copied
    // into Color32 values.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    PixelBuffer out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are found by the pitch, which may include padding after the last pixel; one copy of
        // the whole block would then shift the rows.
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        // In a picture 3 rows high, surface row 0 lands in row 2.
        Color32* dst = out._pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * out._width;
        std::memcpy(dst, src, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::optional<PixelBuffer> PixelBuffer::DecodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure as well.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return std::nullopt;
    auto out = FromSurface(s);
    SDL_FreeSurface(s);
    return out;
}

Color32 PixelBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void PixelBuffer::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = c;
}

void PixelBuffer::Fill(Color32 c) { std::fill(_pixels.begin(), _pixels.end(), c); }

Color PixelBuffer::GetPixelBilinear(float u, float v) const {
    if (empty()) return Color::Clear();
    // Pixel centres lie at half positions, hence the 0.5. In a picture 4 wide, u = 0.5 gives 1.5,
    // an even mix of pixels 1 and 2. Clamping makes the outer half pixel repeat the edge colour.
    float fx = Clamp(u * _width - 0.5f, 0.0f, static_cast<float>(_width - 1));
    float fy = Clamp(v * _height - 0.5f, 0.0f, static_cast<float>(_height - 1));
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // On the last column or row the neighbour is the pixel itself, so nothing is read past the
    // edge.
    int x1 = std::min(x0 + 1, _width - 1), y1 = std::min(y0 + 1, _height - 1);
    float tx = fx - x0, ty = fy - y0;
    Color c00 = Color::FromColor32(GetPixel(x0, y0)), c10 = Color::FromColor32(GetPixel(x1, y0));
    Color c01 = Color::FromColor32(GetPixel(x0, y1)), c11 = Color::FromColor32(GetPixel(x1, y1));
    return Color::Lerp(Color::Lerp(c00, c10, tx), Color::Lerp(c01, c11, tx), ty);
}

PixelBuffer PixelBuffer::Resized(int newWidth, int newHeight) const {
    PixelBuffer out(newWidth, newHeight);
    // An empty source leaves a clear picture of the requested size.
    if (empty()) return out;
    // Samples at the centres of the new pixels: going from 4 wide to 2, pixel 0 reads u = 0.25,
    // which is the mean of old pixels 0 and 1. At an unchanged size each sample falls on an old
    // centre.
    for (int y = 0; y < out._height; ++y)
        for (int x = 0; x < out._width; ++x)
            out._pixels[static_cast<size_t>(y) * out._width + x] =
                GetPixelBilinear((x + 0.5f) / out._width, (y + 0.5f) / out._height).ToColor32();
    return out;
}

PixelBuffer PixelBuffer::Rotated(int degrees) const {
    // Rounds to quarter turns and brings them into 0 to 3. The second remainder is needed because
    // % keeps the sign: -90 gives -1, then 3, while 450 gives 5, then 1.
    int turns = ((static_cast<int>(std::lround(degrees / 90.0)) % 4) + 4) % 4;
    if (turns == 0) return *this;
    // Quarter turns swap width and height; a half turn keeps them.
    PixelBuffer out(turns == 2 ? _width : _height, turns == 2 ? _height : _width);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Color32 c = _pixels[static_cast<size_t>(y) * _width + x];
            // Counter-clockwise with y up: (x, y) -> (h-1-y, x) for a quarter turn.
            if (turns == 1) out.SetPixel(_height - 1 - y, x, c);
            else if (turns == 2) out.SetPixel(_width - 1 - x, _height - 1 - y, c);
            else out.SetPixel(y, _width - 1 - x, c);
        }
    return out;
}

SDL_Surface* PixelBuffer::ToSurface() const {
    // At least 1 x 1, so an empty picture still yields a surface; the copy loop then does nothing.
    // The format has the byte order of Color32, which allows plain row copies.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, _width), std::max(1, _height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int row = 0; row < _height; ++row) {
        auto* dst = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(row) * s->pitch;
        std::memcpy(dst, _pixels.data() + static_cast<size_t>(_height - 1 - row) * _width, static_cast<size_t>(_width) * 4);
    }
    SDL_UnlockSurface(s);
    return s;
}

namespace {
struct MemoryWriter {
    std::vector<uint8_t>* out;
};
// The stream callbacks find their target through data1, which EncodePng sets before use.
Sint64 WriterSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<MemoryWriter*>(rw->hidden.unknown.data1)->out->size()); }
// The stream only appends: a seek moves nothing and reports the end, so the encoder has to write
// front to back.
Sint64 WriterSeek(SDL_RWops* rw, Sint64, int) { return WriterSize(rw); }
size_t WriterRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t WriterWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    auto* w = static_cast<MemoryWriter*>(rw->hidden.unknown.data1);
    const auto* b = static_cast<const uint8_t*>(p);
    w->out->insert(w->out->end(), b, b + size * n);
    // SDL counts items here, not bytes; a smaller number would mean a failed write.
    return n;
}
int WriterClose(SDL_RWops* rw) {
    // Frees the stream alone; the bytes belong to EncodePng.
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

std::vector<uint8_t> PixelBuffer::EncodePng() const {
    std::vector<uint8_t> bytes;
    SDL_Surface* s = ToSurface();
    if (!s) return bytes;
    MemoryWriter writer{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    rw->size = WriterSize;
    rw->seek = WriterSeek;
    rw->read = WriterRead;
    rw->write = WriterWrite;
    rw->close = WriterClose;
    // The writer is a local, which is enough because the stream is closed inside the save call
    // below.
    rw->hidden.unknown.data1 = &writer;
    // A failed encoding may have written part of a picture. It is dropped, so an empty result
    // means failure.
    if (IMG_SavePNG_RW(s, rw, 1) != 0) bytes.clear();
    SDL_FreeSurface(s);
    return bytes;
}

namespace {

// An SDL stream that appends what is written to a text, so that the PNG encoder's output is
// written to the file by one checked write (SDL's file streams do not report a full disk).
size_t AppendToText(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // The text serves as a byte container; the explicit length keeps zero bytes in the PNG data.
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 TextSize(SDL_RWops* stream) { return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size()); }
// Append-only like the writer above: the position is the end wherever the seek asks to go.
Sint64 TextSeek(SDL_RWops* stream, Sint64, int) { return TextSize(stream); }
size_t TextRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int TextClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

bool PixelBuffer::SavePng(const std::string& filePath) const {
    SDL_Surface* s = ToSurface();
    if (!s) return false;
    std::string png;
    SDL_RWops* stream = SDL_AllocRW();
    bool ok = stream != nullptr;
    if (ok) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &png;
        stream->size = TextSize;
        stream->seek = TextSeek;
        stream->read = TextRead;
        stream->write = AppendToText;
        stream->close = TextClose;
        // The stream is closed by this call, so png holds the complete output afterwards and
        // nothing is left to free.
        ok = IMG_SavePNG_RW(s, stream, 1) == 0;
    }
    SDL_FreeSurface(s);
    // Takes SDL's message when encoding failed; otherwise it starts empty for the file write to
    // fill in.
    std::string problem = ok ? std::string() : SDL_GetError();
    // Whole or not at all: a screenshot that cannot be written leaves no part of one behind.
    ok = ok && WriteFileWhole(filePath, png, &problem);
    if (!ok) Log::Error("[PixelBuffer::SavePng] Cannot write {0}: {1}", filePath, problem);
    return ok;
}

}  // namespace engine
