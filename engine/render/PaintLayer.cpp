/*
 * Keeps painted strokes as a list and turns them into pixels only when the layer is rasterized.
 * Paint appends to the list, and Rasterize draws the strokes from _painted onwards, in the order
 * they were painted. Resize rebuilds the pixels for a new scale and sets _painted back to 0, so
 * the same loop repaints the whole list. Two rectangles follow the changes: _used bounds the
 * painted pixels and _dirty bounds what the texture does not show yet. Draw rasterizes first, then
 * uploads _dirty and copies the texture to the screen.
 */
#include "engine/render/PaintLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererIds.h"

namespace engine {

namespace {

// Alpha goes in the top byte, which is the layout of the ARGB8888 texture that Draw uploads to:
// opaque red is 0xFFFF0000.
uint32_t Pack(Color32 c) { return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b; }

Color32 Unpack(uint32_t v) {
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 24)};
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Straight-alpha "over" of a colour with opacity `sa` onto a packed pixel.
uint32_t Over(uint32_t dst, float sr, float sg, float sb, float sa) {
    // Colour channels come in as 0 to 255 and opacity as 0 to 1. A practically opaque colour
    // replaces the pixel without the division below; adding 0.5 makes the truncating casts round
    // to nearest.
    if (sa >= 0.998f) return 0xFF000000u | static_cast<uint32_t>(sr + 0.5f) << 16 | static_cast<uint32_t>(sg + 0.5f) << 8 | static_cast<uint32_t>(sb + 0.5f);
    float da = static_cast<float>(dst >> 24) * (1.0f / 255.0f);
    // The share of the old pixel that still shows. Half-opaque red over opaque white gives keep
    // 0.5 and oa 1, so green becomes 255 * 0.5 = 127.5, stored as 128. Over a clear pixel keep is
    // 0, and dividing by oa gives back the full red instead of a darkened one.
    float keep = da * (1 - sa);
    float oa = sa + keep;
    // Clear over clear has no colour, and the division below would be by zero.
    if (oa <= 0) return 0;
    float inv = 1.0f / oa;
    float r = (sr * sa + static_cast<float>((dst >> 16) & 0xFF) * keep) * inv;
    float g = (sg * sa + static_cast<float>((dst >> 8) & 0xFF) * keep) * inv;
    float b = (sb * sa + static_cast<float>(dst & 0xFF) * keep) * inv;
    return static_cast<uint32_t>(oa * 255 + 0.5f) << 24 | static_cast<uint32_t>(r + 0.5f) << 16 | static_cast<uint32_t>(g + 0.5f) << 8 |
           static_cast<uint32_t>(b + 0.5f);
}

}  // namespace

void AppendCurve(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float step) {
    float chord = (p2 - p1).Length();
    // Coinciding ends would make the interval t1 to t2 zero and the weights below divide by zero,
    // so the end point alone is appended.
    if (chord < 1e-6f) {
        out.push_back(p2);
        return;
    }
    // A missing neighbour continues the chord straight on.
    if ((p1 - p0).Length() < 1e-6f) p0 = p1 - (p2 - p1);
    if ((p3 - p2).Length() < 1e-6f) p3 = p2 + (p2 - p1);
    // Knots are spaced by the square root of the distances, which makes the curve centripetal.
    // With the neighbours replaced above, each interval is longer than zero, as the divisions in
    // the loop need.
    float t0 = 0;
    float t1 = t0 + std::sqrt((p1 - p0).Length());
    float t2 = t1 + std::sqrt(chord);
    float t3 = t2 + std::sqrt((p3 - p2).Length());
    // The factor 1.3 allows for the curve being longer than its chord: a chord of 2 with a step of
    // 0.5 gives 5.2, so 6 pieces. The lower bound on step prevents a division by zero.
    int n = std::clamp(static_cast<int>(std::ceil(chord * 1.3f / std::max(step, 1e-4f))), 1, 64);
    for (int i = 1; i <= n; ++i) {
        float t = t1 + (t2 - t1) * static_cast<float>(i) / static_cast<float>(n);
        // Repeated linear interpolation: three points on the lines through neighbouring controls,
        // then two, then one.
        Vec2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
        Vec2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
        Vec2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
        Vec2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
        Vec2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
        // The last point is p2 itself, free of rounding, so a following call that starts at p2
        // joins exactly.
        out.push_back(i == n ? p2 : b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1)));
    }
}

void PaintLayer::Paint(const std::vector<Vec2>& points, float width, Color color) {
    // The finite check also catches a NaN width, which passes the comparison with 0. One bad point
    // drops the whole stroke, because the pixel bounds are later converted to integers.
    if (points.empty() || width <= 0 || !std::isfinite(width)) return;
    for (Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    _strokes.push_back({points, width, color});
}

void PaintLayer::Clear() {
    _strokes.clear();
    // This index has to go back together with the list; otherwise new strokes would count as
    // already painted.
    _painted = 0;
    if (!Empty(_used)) {
        FillBackground(_used);
        // The restored area must reach the texture too, so it joins _dirty before _used is
        // emptied.
        Grow(_dirty, _used);
    }
    _used = {};
}

void PaintLayer::Grow(SDL_Rect& rect, const SDL_Rect& part) {
    if (Empty(part)) return;
    if (Empty(rect)) {
        rect = part;
        return;
    }
    // The union is a bounding box: 10 x 10 boxes at (0, 0) and (90, 90) become one of 100 x 100.
    SDL_Rect out;
    SDL_UnionRect(&rect, &part, &out);
    rect = out;
}

// The area must already lie inside the layer, since nothing is clipped here. Callers pass _used or
// the full rectangle.
void PaintLayer::FillBackground(SDL_Rect area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(_width);
        if (_backgroundPixels.empty()) std::fill_n(_pixels.begin() + static_cast<ptrdiff_t>(row + area.x), area.w, Pack(background.ToColor32()));
        else std::copy_n(_backgroundPixels.begin() + static_cast<ptrdiff_t>(row + area.x), area.w, _pixels.begin() + static_cast<ptrdiff_t>(row + area.x));
    }
}

void PaintLayer::Resize(float ppu) {
    _ppu = ppu;
    // At least one pixel each way, so a width of 0 keeps meaning "not sized yet". The default size
    // at 100 pixels per unit gives 1920 x 1080.
    _width = std::max(1, static_cast<int>(std::lround(size.x * ppu)));
    _height = std::max(1, static_cast<int>(std::lround(size.y * ppu)));
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0);
    // Left empty when there is no picture or it fails to load, which makes FillBackground use the
    // plain colour.
    _backgroundPixels.clear();
    Color32 fill = background.ToColor32();
    if (!backgroundArt.empty()) {
        // Asking for the layer's width draws an SVG at its final width; Resized then stretches the
        // result to the exact height.
        if (auto picture = PixelBuffer::Load(backgroundArt, _width)) {
            PixelBuffer fitted = picture->Resized(_width, _height);
            _backgroundPixels.resize(_pixels.size());
            const float bgA = fill.a / 255.0f;
            for (int y = 0; y < _height; ++y)
                for (int x = 0; x < _width; ++x) {
                    // PixelBuffer rows run bottom up and the rows here top down, hence the flip.
                    Color32 p = fitted.GetPixel(x, _height - 1 - y);
                    uint32_t under = Pack(fill);
                    _backgroundPixels[static_cast<size_t>(y) * _width + x] =
                        bgA > 0 || p.a > 0 ? Over(under, p.r, p.g, p.b, p.a / 255.0f) : 0;
                }
        }
    }
    // Holds for the life of these pixels: painting over an opaque pixel leaves it opaque.
    _opaque = _backgroundPixels.empty() ? fill.a == 255
                                        : std::all_of(_backgroundPixels.begin(), _backgroundPixels.end(), [](uint32_t v) { return (v >> 24) == 255; });
    FillBackground({0, 0, _width, _height});
    _used = {};
    _dirty = {0, 0, _width, _height};
    _painted = 0;
    // The old texture has the old size, so Draw has to make another.
    ReleaseTexture();
}

void PaintLayer::Rasterize(float ppu) {
    // Written as a negation so that NaN is refused as well.
    if (!(ppu > 0) || !std::isfinite(ppu)) return;
    if (_width == 0 || std::fabs(ppu - _ppu) > 1e-3f) Resize(ppu);
    for (; _painted < _strokes.size(); ++_painted) RasterizeStroke(_strokes[_painted]);
}

void PaintLayer::RasterizeStroke(const Stroke& s) {
    Vec2 origin = object() ? transform().position().xy() : Vec2{};
    float left = origin.x - size.x * 0.5f, top = origin.y + size.y * 0.5f;
    // A radius of at least 0.6 pixels keeps very thin strokes visible when zoomed out.
    float r = std::max(0.6f, s.width * _ppu * 0.5f);
    // Coverage falls from 1 to 0 across one pixel centred on the edge. With r = 12.5, a pixel
    // centre 12 away gets 1, one 12.5 away gets 0.5 and one 13 away gets nothing.
    float reach = r + 0.5f;
    // The polyline in pixels (top-left origin, y down) and its bounds.
    static std::vector<Vec2> pts;
    // The buffer is shared between calls to reuse its memory, so the previous stroke's points must
    // go first.
    pts.clear();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 p : s.points) {
        Vec2 q{(p.x - left) * _ppu, (top - p.y) * _ppu};
        pts.push_back(q);
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    // The box is clipped to the layer; x1 and y1 are exclusive. A stroke wholly outside leaves
    // before _used and _dirty are touched.
    int x0 = std::max(0, static_cast<int>(std::floor(minX - reach))), y0 = std::max(0, static_cast<int>(std::floor(minY - reach)));
    int x1 = std::min(_width, static_cast<int>(std::ceil(maxX + reach)) + 1), y1 = std::min(_height, static_cast<int>(std::ceil(maxY + reach)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    int bw = x1 - x0, bh = y1 - y0;
    _coverage.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0.0f);
    // Coverage of the union of round-capped segments: one minus the distance past the edge,
    // the largest over the segments, so overlaps within the stroke blend once.
    size_t segments = pts.size() == 1 ? 1 : pts.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = pts[i], b = pts.size() == 1 ? pts[i] : pts[i + 1];
        Vec2 ab = b - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        // A single point or a repeated one has no length. With inv at 0, t stays 0 and the
        // distance is measured to the point, giving a round dot.
        float inv = len2 > 1e-12f ? 1.0f / len2 : 0.0f;
        int sx0 = std::max(x0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
        int sx1 = std::min(x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) + 1);
        int sy0 = std::max(y0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        int sy1 = std::min(y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) + 1);
        for (int y = sy0; y < sy1; ++y) {
            float qy = static_cast<float>(y) + 0.5f - a.y;
            float* row = &_coverage[static_cast<size_t>(y - y0) * bw - x0];
            for (int x = sx0; x < sx1; ++x) {
                float qx = static_cast<float>(x) + 0.5f - a.x;
                // Position of the nearest point along the segment; the clamp produces the round
                // caps. For a segment from (0, 0) to (10, 0) and a pixel centre at (13, 4), t is
                // 1.3, clamped to 1, and the distance is that of (3, 4), which is 5.
                float t = std::clamp((qx * ab.x + qy * ab.y) * inv, 0.0f, 1.0f);
                float dx = qx - ab.x * t, dy = qy - ab.y * t;
                float d2 = dx * dx + dy * dy;
                // Comparing squares spares the root for pixels out of reach.
                if (d2 >= reach * reach) continue;
                float c = std::min(1.0f, reach - std::sqrt(d2));
                if (c > row[x]) row[x] = c;
            }
        }
    }
    Color32 c = s.color.ToColor32();
    float alpha = c.a / 255.0f;
    for (int y = y0; y < y1; ++y) {
        const float* row = &_coverage[static_cast<size_t>(y - y0) * bw];
        uint32_t* out = &_pixels[static_cast<size_t>(y) * _width + x0];
        // Blending waits until the whole stroke's coverage is known, so a translucent stroke does
        // not darken where it crosses itself.
        for (int x = 0; x < bw; ++x)
            if (row[x] > 0) out[x] = Over(out[x], c.r, c.g, c.b, alpha * row[x]);
    }
    SDL_Rect box{x0, y0, bw, bh};
    Grow(_used, box);
    Grow(_dirty, box);
}

Color32 PaintLayer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    // Callers count y from the bottom, while the rows are stored from the top.
    return Unpack(_pixels[static_cast<size_t>(_height - 1 - y) * _width + x]);
}

Color32 PaintLayer::PixelAt(Vec2 world) const {
    Vec2 origin = object() ? transform().position().xy() : Vec2{};
    float fx = (world.x - (origin.x - size.x * 0.5f)) * _ppu, fy = (world.y - (origin.y - size.y * 0.5f)) * _ppu;
    // Floor, not truncation: a point 0.3 pixels left of the layer gives -1 and reads as clear,
    // where a cast alone would give column 0.
    return GetPixel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
}

PixelBuffer PaintLayer::ToPixelBuffer() const {
    PixelBuffer out(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) out.SetPixel(x, y, GetPixel(x, y));
    return out;
}

void PaintLayer::ReleaseTexture() {
    // SDL frees a renderer's textures along with it, so the texture is destroyed only while the
    // owner still has the id noted at creation. The pointer alone could by then belong to another
    // renderer.
    if (_texture && RendererIds::Of(_owner) == _ownerId) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _owner = nullptr;
    _ownerId = 0;
}

void PaintLayer::OnDestroy() { ReleaseTexture(); }

void PaintLayer::Draw(DrawContext& ctx) {
    if (ctx.preparing || ctx.canvasSpace || !ctx.renderer) return;
    Rasterize(ctx.pixelsPerUnit);
    if (_width == 0) return;
    if (!_texture || _owner != ctx.renderer || _ownerId != RendererIds::Of(ctx.renderer)) {
        ReleaseTexture();
        _texture = SDL_CreateTexture(ctx.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, _width, _height);
        if (!_texture) {
            Log::Error("[PaintLayer::Draw] Could not make a {0}x{1} texture: {2}", _width, _height, SDL_GetError());
            // _dirty is kept, so the next draw tries again with nothing lost.
            return;
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        _owner = ctx.renderer;
        _ownerId = RendererIds::Of(ctx.renderer);
        // A new texture holds none of the pixels yet, so all of them must be sent.
        _dirty = {0, 0, _width, _height};
    }
    if (!Empty(_dirty)) {
        // The pointer is to the first changed pixel, but the pitch is a whole layer row in bytes,
        // four per pixel.
        SDL_UpdateTexture(_texture, &_dirty, &_pixels[static_cast<size_t>(_dirty.y) * _width + _dirty.x], _width * 4);
        // A recorded frame that names this texture no longer shows what it holds.
        RendererIds::NoteTextureMade();
        _dirty = {};
    }
    Vec2 origin = transform().position().xy();
    SDL_FPoint topLeft = ctx.ToScreen({origin.x - size.x * 0.5f, origin.y + size.y * 0.5f});
    // Whole screen positions, with source and target of equal size, map texture pixels one to one,
    // so the edges are not blurred by resampling.
    float left = std::round(topLeft.x), top = std::round(topLeft.y);
    SDL_Rect src = _opaque ? SDL_Rect{0, 0, _width, _height} : _used;
    if (Empty(src)) return;
    SDL_FRect dst{left + static_cast<float>(src.x), top + static_cast<float>(src.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    SDL_BlendMode blend = _opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    ++ctx.drawCalls;
    if (ctx.list) {
        // The list takes colour and blending as arguments; the direct path below sets them on the
        // texture before copying.
        ctx.list->CopyPart(_texture, src, dst, 255, 255, 255, 255, blend);
        return;
    }
    SDL_SetTextureColorMod(_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_texture, 255);
    SDL_SetTextureBlendMode(_texture, blend);
    SDL_RenderCopyF(ctx.renderer, _texture, &src, &dst);
}

std::string PaintLayer::DebugText() const {
    return std::to_string(_strokes.size()) + " strokes, " + std::to_string(_width) + "x" + std::to_string(_height) + " px";
}

}  // namespace engine
