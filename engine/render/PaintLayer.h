#pragma once
// PaintLayer: a picture kept in memory over a rectangle of the world. Strokes are painted into it
// once, and each frame draws it as one texture copy however much is painted on it (a drawing
// board). A stroke is a polyline with round caps and joins and smooth (anti-aliased) edges, of one
// width and colour; painting it costs in proportion to its own size only.
//
// The pixels follow the camera's scale: the first draw (or Rasterize) sizes the layer to the
// rectangle's size on screen, and a later change of scale repaints what the layer holds. Painting
// only records the polyline; the pixels change when the layer is next rasterized (drawn), and only
// the changed part is sent to the renderer.
//
//   layer->Paint({{-1, 0}, {0, 1}, {1, 0}}, 0.25f, Color::FromHex(0xE53935));
//   layer->Clear();  // the background again

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {

class PaintLayer : public Renderer {
public:
    // The covered rectangle in world units, centred on the object's position (the object's
    // rotation and scale do not apply).
    Vec2 size{19.2f, 10.8f};
    // What shows where nothing is painted: this colour, with the picture `backgroundArt` (a path
    // under data/art/, "" for none) stretched over it. An opaque background makes the layer an
    // unblended copy that hides what lies below it; a clear one draws only its painted part.
    Color background = Color::Clear();
    std::string backgroundArt;

    // Paints a polyline of world points (z is ignored) `width` world units wide in `color`; one
    // point paints a round dot. Parts outside the rectangle are cut off.
    void Paint(const std::vector<Vec2>& points, float width, Color color);
    // Removes everything painted (the background shows again).
    void Clear();
    // Polylines held since the last Clear (painted or waiting for the next rasterizing).
    size_t strokeCount() const { return _strokes.size(); }

    // Paints what waits at `pixelsPerUnit` screen pixels per world unit, first repainting
    // everything when that scale changed. Draw calls it with the camera's scale.
    void Rasterize(float pixelsPerUnit);
    // Size in pixels (0 before the first Rasterize) and the scale it was painted at.
    int pixelWidth() const { return _width; }
    int pixelHeight() const { return _height; }
    float pixelsPerUnit() const { return _ppu; }
    // The pixel at (x, y), (0, 0) the bottom-left one, as rasterized so far; clear outside.
    Color32 GetPixel(int x, int y) const;
    // The pixel under a world point.
    Color32 PixelAt(Vec2 world) const;
    // The pixels as a picture (bottom row first), for screenshots of the layer alone and tests.
    PixelBuffer ToPixelBuffer() const;

    void Draw(DrawContext& context) override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PaintLayer"; }
    std::string DebugText() const override;

private:
    struct Stroke {
        std::vector<Vec2> points;
        float width;
        Color color;
    };
    void Resize(float pixelsPerUnit);
    void FillBackground(SDL_Rect area);
    void RasterizeStroke(const Stroke& stroke);
    void Grow(SDL_Rect& rect, const SDL_Rect& part);
    void ReleaseTexture();

    std::vector<Stroke> _strokes;
    size_t _painted = 0;  // strokes already in the pixels
    float _ppu = 0;
    int _width = 0, _height = 0;
    // ARGB8888, top row first (as the renderer's texture); the background alone beside it.
    std::vector<uint32_t> _pixels;
    std::vector<uint32_t> _backgroundPixels;
    std::vector<float> _coverage;  // scratch of one stroke's coverage
    bool _opaque = false;
    // Pixel rectangles (top-left origin): what holds paint since the last Clear, and what
    // changed since the last upload.
    SDL_Rect _used{}, _dirty{};
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _owner = nullptr;
    uint64_t _ownerId = 0;
};

// Points along the centripetal Catmull-Rom curve from p1 to p2, with p0 and p3 the points before
// and after (pass p1 for a missing p0, p2 for a missing p3), at most `step` apart; p2 is the last
// one appended, p1 is not appended. The curve has no cusps or loops however uneven the spacing.
void AppendCurve(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float step);

}  // namespace engine
