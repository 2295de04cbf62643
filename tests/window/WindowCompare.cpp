// window-compare: compares a capture of the game's window with a screenshot of the same frame.
//
//   window-compare [--max-mean N] CAPTURE REFERENCE
//
// CAPTURE and REFERENCE are PNG files or X window dumps (xwd). An X dump of a 24-bit screen keeps
// each pixel in 32 bits whose top byte is padding, not opacity: it is read through the dump's
// colour masks and never as alpha (reading it as alpha makes every pixel the game copied without
// blending look transparent). Prints the mean absolute difference per channel and exits 1 when a
// channel's mean is above N (default 3 of 255), 2 when a file cannot be read or the sizes differ.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), {});
}

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

int Shift(uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// An X window dump in ZPixmap format with 32 bits a pixel (what xwd writes for a 24-bit screen).
// Of the last dump read: pixels whose padding byte is not 255 (a reader taking it for opacity
// would show them transparent).
size_t g_clearIfPaddingWereAlpha = 0;

std::optional<engine::PixelBuffer> ReadXwd(const std::vector<uint8_t>& b) {
    constexpr size_t HEADER_WORDS = 25;
    if (b.size() < HEADER_WORDS * 4) return std::nullopt;
    uint32_t h[HEADER_WORDS];
    for (size_t i = 0; i < HEADER_WORDS; ++i) h[i] = Be32(b, i * 4);
    const uint32_t headerSize = h[0], version = h[1], format = h[2], width = h[4], height = h[5], byteOrder = h[7], bitsPerPixel = h[11],
                   bytesPerLine = h[12], redMask = h[14], greenMask = h[15], blueMask = h[16], colours = h[19];
    if (version != 7 || format != 2 || bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
    const size_t start = size_t{headerSize} + size_t{colours} * 12;
    if (bytesPerLine < width * 4 || start + size_t{bytesPerLine} * height > b.size()) return std::nullopt;
    engine::PixelBuffer out(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = &b[start + size_t{y} * bytesPerLine + size_t{x} * 4];
            uint32_t v = byteOrder == 0 ? uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24
                                        : uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
            if ((v & ~(redMask | greenMask | blueMask)) >> 24 != 0xFF) ++g_clearIfPaddingWereAlpha;
            engine::Color32 c{static_cast<uint8_t>((v & redMask) >> Shift(redMask)), static_cast<uint8_t>((v & greenMask) >> Shift(greenMask)),
                              static_cast<uint8_t>((v & blueMask) >> Shift(blueMask)), 255};
            // The dump's first row is the top one; the buffer's is the bottom one.
            out.SetPixel(static_cast<int>(x), static_cast<int>(height - 1 - y), c);
        }
    return out;
}

std::optional<engine::PixelBuffer> ReadPicture(const std::string& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P') return engine::PixelBuffer::DecodePng(bytes);
    return ReadXwd(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    double maxMean = 3;
    int arg = 1;
    if (arg + 1 < argc && std::string(argv[arg]) == "--max-mean") {
        maxMean = std::atof(argv[arg + 1]);
        arg += 2;
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: window-compare [--max-mean N] CAPTURE REFERENCE\n");
        return 2;
    }
    auto a = ReadPicture(argv[arg]), b = ReadPicture(argv[arg + 1]);
    if (!a || !b) {
        std::fprintf(stderr, "window-compare: cannot read %s\n", !a ? argv[arg] : argv[arg + 1]);
        return 2;
    }
    if (a->width() != b->width() || a->height() != b->height()) {
        std::fprintf(stderr, "window-compare: %dx%d against %dx%d\n", a->width(), a->height(), b->width(), b->height());
        return 2;
    }
    double sum[3] = {0, 0, 0};
    const auto& pa = a->pixels();
    const auto& pb = b->pixels();
    for (size_t i = 0; i < pa.size(); ++i) {
        sum[0] += std::abs(int{pa[i].r} - int{pb[i].r});
        sum[1] += std::abs(int{pa[i].g} - int{pb[i].g});
        sum[2] += std::abs(int{pa[i].b} - int{pb[i].b});
    }
    const double n = static_cast<double>(pa.size());
    const double r = sum[0] / n, g = sum[1] / n, bl = sum[2] / n;
    const bool ok = r <= maxMean && g <= maxMean && bl <= maxMean;
    std::printf("mean difference r=%.2f g=%.2f b=%.2f (at most %.1f): %s", r, g, bl, maxMean, ok ? "same" : "DIFFERENT");
    if (g_clearIfPaddingWereAlpha) std::printf("; padding not 255 in %.1f %% of the capture", 100.0 * static_cast<double>(g_clearIfPaddingWereAlpha) / n);
    std::printf("\n");
    return ok ? 0 : 1;
}
