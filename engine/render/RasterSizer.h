#pragma once
// RasterSizer: the raster width, draw after draw, of one picture whose shown width may change
// (a scale tween, a camera zoom, a breathing pulse), so that the picture is rasterised exactly
// while it keeps still and in few, shared widths while it moves.
//
// Drawn every frame, a width that moved slowly (under half a pixel a frame: a slow zoom, a pulse
// about to turn) counts as moving until it has kept still for STEADY_FRAMES draws, so it shares
// the steps of TextureCache::RasterWidth instead of rasterising a new exact width for each
// pixel; after a jump, the new width is steady at once. While it moves, a raster at most
// TextureCache::RASTER_HOLD times the width keeps serving, so a picture that swells and shrinks
// settles on one. Drawn now and then (headless screenshots), only a move of over half a pixel
// since the last draw counts.

namespace engine {

class RasterSizer {
public:
    // Draws a width must keep still for after a slow move, drawn every frame, to be steady.
    static constexpr int STEADY_FRAMES = 8;

    // The width to rasterise for a picture shown `width` pixels wide in this draw; `everyFrame`:
    // the picture is drawn in every frame (a window).
    int Pick(float width, bool everyFrame);

private:
    float _last = -1;
    int _sinceSlow = STEADY_FRAMES;
    int _raster = 0;
};

}  // namespace engine
