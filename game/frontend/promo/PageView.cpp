/*
 * Shows a laid-out promotion page inside a UI rectangle and turns taps and drags back into page
 * coordinates. Load must succeed before Draw: it leaves a renderer and a page height, from which
 * Draw paints one tall surface and cuts it into textures. DrawGraphic then copies just the rows in
 * view each frame. Heights, scroll and taps are in CSS pixels of a page LAYOUT_WIDTH wide, while
 * tiles count picture rows, and _pixelsPerPagePixel converts between the two.
 */
#include "game/frontend/promo/PageView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/promo/PageRenderer.h"

namespace Quillmoss::CrossPromotionPopup {

namespace {

// The scroll bar of a long page: its width and inset in CSS pixels, its colour (the page's
// outline colour, half seen).
constexpr float SCROLL_BAR_WIDTH = 8;
constexpr float SCROLL_BAR_INSET = 6;
constexpr engine::Color SCROLL_BAR_COLOUR{0.23f, 0.19f, 0.28f, 0.55f};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// PageRenderer, and the unique_ptr needs the full type to destroy it.
PageView::PageView() = default;
PageView::~PageView() = default;

// Clears first, so a failed load leaves the view empty rather than showing the old page. Clear
// also switches acceptingInput off, so the caller has to turn it on again after each load.
bool PageView::Load(const std::string& page, const std::string& root, const std::string& language) {
    Clear();
    auto renderer = std::make_unique<PageRenderer>();
    if (!renderer->Load(page, root, LAYOUT_WIDTH, language)) return false;
    _renderer = std::move(renderer);
    // Reads the view's onLink at tap time, so it may be set or replaced after Load. Capturing
    // `this` holds because the view owns the renderer.
    _renderer->onLink = [this](const std::string& link) {
        if (onLink) onLink(link);
    };
    _pageHeight = _renderer->height();
    return true;
}

// Tiles gather in a local vector and replace _tiles once all bands are made, so a failure keeps
// the previous pictures and scroll.
bool PageView::Draw() {
    if (!_renderer) return false;
    // Drawn at the screen's pixels, so a large screen shows it sharp.
    SDL_Surface* surface = _renderer->Render(1 / PagePixelsPerScreenPixel());
    if (!surface) return false;
    // Cut into tiles a renderer of any kind can hold.
    std::vector<Tile> tiles;
    // The last band takes the remainder: 2500 rows give tiles of 1024, 1024 and 452 rows.
    for (int top = 0; top < surface->h; top += TILE_HEIGHT) {
        int height = std::min(TILE_HEIGHT, surface->h - top);
        // The band borrows the big surface's pixels, so freeing it leaves them in place, and the
        // surface itself must outlive the loop.
        SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(top) * surface->pitch,
                                                               surface->w, height, 32, surface->pitch, surface->format->format);
        std::optional<engine::PixelBuffer> pixels = engine::PixelBuffer::FromSurface(band);
        if (band) SDL_FreeSurface(band);
        if (!pixels) {
            engine::Log::Warning("[PageView::Draw] No room for the page's pictures ({0} x {1})", surface->w, surface->h);
            SDL_FreeSurface(surface);
            return false;
        }
        tiles.push_back({engine::Texture::Create(std::move(*pixels)), top, height});
    }
    // Measured from the surface instead of the requested scale, since Render may lower that for a
    // large page. 3000 rows for a 1500 pixel page give 2.
    _pixelsPerPagePixel = static_cast<float>(surface->h) / static_cast<float>(std::max(1, _pageHeight));
    SDL_FreeSurface(surface);
    _tiles = std::move(tiles);
    _scroll = 0;
    return true;
}

void PageView::Clear() {
    _tiles.clear();
    _pixelsPerPagePixel = 1;
    _renderer.reset();
    _pageHeight = 0;
    _scroll = 0;
    acceptingInput = false;
}

// The rectangle's height in CSS pixels: 1000 x 600 units show 864 * 600 / 1000 = 518.4. Zero means
// there is nothing to show.
float PageView::viewHeight() const {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return 0;
    engine::Rect r = rt->rect();
    return r.width > 0 ? r.height * LAYOUT_WIDTH / r.width : 0;
}

float PageView::maxScroll() const { return std::max(0.0f, static_cast<float>(_pageHeight) - viewHeight()); }

void PageView::SetScroll(float scroll) { _scroll = std::clamp(scroll, 0.0f, maxScroll()); }

// A rectangle 1728 screen pixels wide gives 0.5, so Draw asks for scale 2. Falls back to 1 without
// a canvas or width, which keeps the division in Draw valid.
float PageView::PagePixelsPerScreenPixel() const {
    engine::RectTransform* rt = rectTransform();
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return 1;
    float widthPixels = rt->CanvasRect().width * canvas->scaleFactor();
    return widthPixels > 0 ? LAYOUT_WIDTH / widthPixels : 1;
}

// Screen y grows upwards and page y downwards, so y is measured from the rectangle's top edge.
// With that edge at 1022, k = 0.5 and a tap at y = 922, the point is 50 CSS pixels below the first
// visible row.
engine::Vec2 PageView::ScreenToPage(engine::Vec2 screen) const {
    engine::RectTransform* rt = rectTransform();
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return {};
    engine::Rect r = rt->CanvasRect();
    float scale = canvas->scaleFactor();
    float k = PagePixelsPerScreenPixel();
    return {(screen.x - r.x * scale) * k, ((r.y + r.height) * scale - screen.y) * k + _scroll};
}

void PageView::DrawGraphic(engine::DrawContext& ctx, float groupAlpha) {
    engine::RectTransform* rt = rectTransform();
    if (!rt || _tiles.empty() || ctx.preparing) return;
    engine::Color c = color * stateTint;
    c.a *= groupAlpha;
    if (c.a <= 0.001f) return;
    engine::Affine2 m = rt->LocalToCanvas();
    engine::Rect r = rt->rect();
    float shown = viewHeight();
    if (shown <= 0) return;
    SetScroll(_scroll);  // the rectangle may have changed
    // Maps x as a fraction of the width and y in page pixels to the screen: pageY == _scroll lands
    // on the top edge, _scroll + shown on the bottom.
    auto at = [&](float x, float pageY) {
        float y = r.y + r.height - (pageY - _scroll) * r.height / shown;
        return ctx.ToScreen(m.Apply({r.x + x * r.width, y}));
    };
    // Each visible band of a tile as a plain copy of part of it: an opaque page at full opacity
    // needs no blending.
    engine::Color32 tint = c.ToColor32();
    // Tiles count rows of their pictures; the page's rows are CSS pixels.
    const float k = _pixelsPerPagePixel;
    for (const Tile& tile : _tiles) {
        // Intersects the tile with the visible rows. With scroll 600, shown 486 and k = 2, rows
        // 1200 to 2172 are in view: tile 0 is skipped, tile 1 gives 848 rows from its row 176,
        // tile 2 its first 124.
        float from = std::max<float>(static_cast<float>(tile.top), _scroll * k);
        float to = std::min<float>(static_cast<float>(tile.top + tile.height), (_scroll + shown) * k);
        if (to <= from) continue;
        SDL_Texture* texture = tile.texture->Get(ctx.renderer);
        if (!texture) continue;
        SDL_FPoint a = at(0, from / k), b = at(1, to / k);
        SDL_FRect dst{a.x, a.y, b.x - a.x, b.y - a.y};
        int top = static_cast<int>(std::lround(from)) - tile.top;
        SDL_Rect src{0, top, tile.texture->width(), std::max(1, std::min(tile.height - top, static_cast<int>(std::lround(to - from))))};
        SDL_BlendMode blend = tile.texture->opaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        ++ctx.drawCalls;
        if (ctx.list) {
            ctx.list->CopyPart(texture, src, dst, tint.r, tint.g, tint.b, tint.a, blend);
            continue;
        }
        // SDL keeps these settings on the texture between draws, so they are set before each
        // direct copy; the list takes them as arguments instead.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderCopyF(ctx.renderer, texture, &src, &dst);
    }
    static engine::GeometryBatch batch;
    // Besides hiding the bar on a page that fits, this keeps maxScroll() from being a zero divisor
    // below.
    if (maxScroll() <= 0) return;
    // Where the page stands: a thin bar at the right edge.
    float track = shown - 2 * SCROLL_BAR_INSET;
    // The thumb's share of the track equals the visible share of the page, but at least 24 CSS
    // pixels. For shown 486 and a page of 1944, the track is 474 and the thumb 118.5.
    float thumb = std::max(track * shown / static_cast<float>(_pageHeight), 3 * SCROLL_BAR_WIDTH);
    // Adding _scroll pins the bar to the view, because at() subtracts it again.
    float top = _scroll + SCROLL_BAR_INSET + (track - thumb) * _scroll / maxScroll();
    float right = 1 - SCROLL_BAR_INSET / LAYOUT_WIDTH;
    float left = right - SCROLL_BAR_WIDTH / LAYOUT_WIDTH;
    engine::Color bar = SCROLL_BAR_COLOUR;
    bar.a *= c.a;
    // The batch is static and shared by all views, so the last quad must go first.
    batch.Clear();
    batch.AddQuad(at(left, top), at(right, top), at(right, top + thumb), at(left, top + thumb), bar, bar, bar, bar);
    batch.Draw(ctx);
}

void PageView::OnPointerClick(const engine::PointerEventData& event) {
    if (!acceptingInput || !_renderer) return;
    engine::Vec2 p = ScreenToPage(event.position);
    _renderer->Tap(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Forwarded so that the movement that started the drag also scrolls.
void PageView::OnBeginDrag(const engine::PointerEventData& event) { OnDrag(event); }

void PageView::OnDrag(const engine::PointerEventData& event) {
    if (!acceptingInput) return;
    // The page follows the finger: up shows what lies below.
    SetScroll(_scroll + event.delta.y * PagePixelsPerScreenPixel());
}

std::string PageView::DebugText() const {
    if (_tiles.empty()) return "empty";
    return "height=" + std::to_string(_pageHeight) + " scroll=" + std::to_string(static_cast<int>(_scroll)) + " of " +
           std::to_string(static_cast<int>(maxScroll())) + " tiles=" + std::to_string(_tiles.size());
}

}  // namespace Quillmoss::CrossPromotionPopup
