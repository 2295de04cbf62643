/*
 * Lays out an HTML page with litehtml and draws it into an SDL surface. Load or LoadText builds
 * the document, and litehtml calls back for fonts, text widths, pictures and style sheets; Render
 * later has it call back for text, backgrounds and borders. Layout stays in unscaled units, while
 * the drawing callbacks multiply by _scale, which Render sets. File names found in a page go
 * through ResolveInside, which accepts only files below _root. A page has to be loaded before
 * Render or Tap has any effect.
 */
#include "game/frontend/promo/PageRenderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Fonts.h"

namespace Quillmoss::CrossPromotionPopup {

namespace fs = std::filesystem;

namespace {

constexpr size_t MAX_IMAGE_BYTES = 8 * 1024 * 1024;
constexpr size_t MAX_CSS_BYTES = 1024 * 1024;

// The browser defaults litehtml builds on: block elements, headings, lists, links.
const char* const MASTER_CSS = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main, aside, figure { display: block; }
head, script, style, title, link, meta, template, noscript { display: none; }
body { margin: 8px; }
p { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
ul, ol { margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
a { color: #0645ad; text-decoration: underline; }
img { display: inline-block; }
table { display: table; border-spacing: 2px; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
br { display: block; }
hr { border: 1px inset; margin: .5em auto; }
)";

// Font sizes a page gets, so that a page cannot open a font per pixel size (each stays cached).
int SnapFontSize(int size) {
    // The nearest size wins, and a tie goes to the smaller one because only a strictly closer size
    // replaces the best: 30 gives 28, 33 gives 32 and 200 gives 96.
    static constexpr int SIZES[] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 44, 48, 56, 64, 72, 96};
    int best = SIZES[0];
    for (int s : SIZES)
        if (std::abs(s - size) < std::abs(best - size)) best = s;
    return best;
}

// The handle is the surface pointer that Render gave to the document's draw call.
SDL_Surface* Surface(litehtml::uint_ptr hdc) { return reinterpret_cast<SDL_Surface*>(hdc); }

Uint32 MapColor(SDL_Surface* s, litehtml::web_color c) { return SDL_MapRGBA(s->format, c.red, c.green, c.blue, c.alpha); }

SDL_Rect ToRect(const litehtml::position& p) { return SDL_Rect{p.x, p.y, p.width, p.height}; }

// A box with round corners (radii clockwise from the top left), for the page's border-radius.
struct RoundBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float r[4] = {0, 0, 0, 0};

    static RoundBox Of(const litehtml::position& p, const litehtml::border_radiuses& radius) {
        RoundBox b{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.right()), static_cast<float>(p.bottom())};
        // Each corner is a circle, so the smaller of its two radii is used.
        const int given[4] = {std::min(radius.top_left_x, radius.top_left_y), std::min(radius.top_right_x, radius.top_right_y),
                              std::min(radius.bottom_right_x, radius.bottom_right_y), std::min(radius.bottom_left_x, radius.bottom_left_y)};
        // Holding a radius to half the shorter side keeps neighbouring corners from overlapping: a
        // box of 100 by 40 with radius 30 gets 20. The outer max keeps the clamp's upper bound
        // from going below zero for a box of negative size.
        float most = std::max(0.0f, std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.5f);
        for (int i = 0; i < 4; ++i) b.r[i] = std::clamp(static_cast<float>(given[i]), 0.0f, most);
        return b;
    }
    // Shrunk by the border's widths; the inner corners round less by as much.
    RoundBox Inset(float left, float top, float right, float bottom) const {
        RoundBox b{x0 + left, y0 + top, x1 - right, y1 - bottom};
        // The thicker of the two sides that meet at a corner decides: radius 10 with left 2 and
        // top 4 leaves 6. A border thicker than the radius leaves a square inner corner.
        b.r[0] = std::max(0.0f, r[0] - std::max(left, top));
        b.r[1] = std::max(0.0f, r[1] - std::max(right, top));
        b.r[2] = std::max(0.0f, r[2] - std::max(right, bottom));
        b.r[3] = std::max(0.0f, r[3] - std::max(left, bottom));
        return b;
    }
    bool Round() const { return r[0] > 0 || r[1] > 0 || r[2] > 0 || r[3] > 0; }
    // How much of the pixel whose centre is (px, py) lies inside, 0..1 (smooth at the corners).
    float Cover(float px, float py) const {
        // The right and bottom edges are excluded, so of two boxes that share an edge only one
        // claims a pixel centre lying on it.
        if (px < x0 || px >= x1 || py < y0 || py >= y1) return 0;
        float cx = 0, cy = 0, radius = 0;
        // Only a pixel inside a corner's own square is measured against that corner's circle;
        // elsewhere in the box the cover is full. A corner with radius 0 never matches here.
        if (px < x0 + r[0] && py < y0 + r[0]) cx = x0 + r[0], cy = y0 + r[0], radius = r[0];
        else if (px >= x1 - r[1] && py < y0 + r[1]) cx = x1 - r[1], cy = y0 + r[1], radius = r[1];
        else if (px >= x1 - r[2] && py >= y1 - r[2]) cx = x1 - r[2], cy = y1 - r[2], radius = r[2];
        else if (px < x0 + r[3] && py >= y1 - r[3]) cx = x0 + r[3], cy = y1 - r[3], radius = r[3];
        else return 1;
        float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
        // The edge is a ramp one pixel wide: with radius 10, a centre 9.5 away gives 1, one at 10
        // gives 0.5 and one at 10.5 gives 0.
        return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
    }
};

// Blends `color` into the pixel at (x, y) of an ARGB8888 surface with the extra opacity `cover`.
void BlendPixel(SDL_Surface* s, int x, int y, litehtml::web_color color, float cover) {
    // The pitch counts bytes, so the row is found on a byte pointer before x is added in pixels.
    // The coordinates are not checked here; FillRound keeps them inside the surface.
    auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch) + x;
    float a = cover * static_cast<float>(color.alpha) / 255.0f;
    // A practically full cover is written straight away, without reading the old pixel.
    if (a >= 0.999f) {
        *pixel = SDL_MapRGBA(s->format, color.red, color.green, color.blue, 255);
        return;
    }
    Uint8 r, g, b, da;
    SDL_GetRGBA(*pixel, s->format, &r, &g, &b, &da);
    // The usual "source over" mix: 200 over 100 at a = 0.25 gives 125.
    auto mix = [a](Uint8 src, Uint8 dst) { return static_cast<Uint8>(std::lround(src * a + dst * (1 - a))); };
    *pixel = SDL_MapRGBA(s->format, mix(color.red, r), mix(color.green, g), mix(color.blue, b),
                         static_cast<Uint8>(std::lround(255 * a + da * (1 - a))));
}

// Fills the part of `outer` not inside `inner` (none: all of it) within `clip`; `colorAt` picks
// the colour of a pixel (the border side it lies on).
template <class ColorAt>
void FillRound(SDL_Surface* s, const SDL_Rect& clip, const RoundBox& outer, const RoundBox* inner, ColorAt colorAt) {
    // The box is widened to whole pixels so that partly covered edge pixels are visited, then cut
    // by the clip and by the surface's own size, since BlendPixel writes directly into memory.
    int left = std::max(clip.x, static_cast<int>(std::floor(outer.x0)));
    int right = std::min(clip.x + clip.w, static_cast<int>(std::ceil(outer.x1)));
    int top = std::max(clip.y, static_cast<int>(std::floor(outer.y0)));
    int bottom = std::min(clip.y + clip.h, static_cast<int>(std::ceil(outer.y1)));
    left = std::max(left, 0), top = std::max(top, 0), right = std::min(right, s->w), bottom = std::min(bottom, s->h);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Cover is asked at the pixel's centre, hence the half.
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // For a border, the inner cover is taken from the outer one: a pixel fully inside
            // `outer` and a quarter inside `inner` is painted at 0.75.
            float cover = outer.Cover(px, py) - (inner ? inner->Cover(px, py) : 0.0f);
            if (cover > 0.002f) BlendPixel(s, x, y, colorAt(px, py), cover);
        }
}

}  // namespace

// One record for each font litehtml asks for. Its address is the handle that litehtml hands back
// for measuring, drawing and deleting, so a record must not move while the document uses it.
struct PageRenderer::Font {
    TTF_Font* font = nullptr;  // at the layout's size, for measuring
    std::string file;
    int size = 0;
    bool underline = false;
    bool strike = false;
    // The same face at the drawing's scale.
    TTF_Font* Drawn(float scale) {
        if (scale == 1 || !font) return font;
        // Only the face of the last scale is remembered. The size is scaled and rounded, so 18 at
        // scale 1.5 opens 27. When that face cannot be opened, the layout's face is drawn instead.
        if (drawnScale != scale) {
            drawn = engine::Fonts::Get(file, std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))));
            drawnScale = scale;
        }
        return drawn ? drawn : font;
    }
    TTF_Font* drawn = nullptr;
    // Zero means that no scale has been tried yet; Render never sets one below 0.25.
    float drawnScale = 0;
};

int PageRenderer::Scaled(int v) const { return _scale == 1 ? v : static_cast<int>(std::lround(static_cast<float>(v) * _scale)); }

litehtml::position PageRenderer::Scaled(const litehtml::position& p) const {
    if (_scale == 1) return p;
    int x = Scaled(p.x), y = Scaled(p.y);
    // The far edges are scaled and the size is taken from them, so boxes that touch in the layout
    // still touch when drawn. At 1.5, a box at x 1 with width 1 runs from 2 to 3, and its
    // neighbour at x 2 starts at 3. Scaling the width alone would give 2 and an overlap.
    return litehtml::position(x, y, Scaled(p.x + p.width) - x, Scaled(p.y + p.height) - y);
}

litehtml::border_radiuses PageRenderer::Scaled(const litehtml::border_radiuses& r) const {
    litehtml::border_radiuses out = r;
    for (int* v : {&out.top_left_x, &out.top_left_y, &out.top_right_x, &out.top_right_y, &out.bottom_right_x, &out.bottom_right_y,
                   &out.bottom_left_x, &out.bottom_left_y})
        *v = Scaled(*v);
    return out;
}

// The defaults must be in the context before a document is created from it.
PageRenderer::PageRenderer() { _context.load_master_stylesheet(MASTER_CSS); }

PageRenderer::~PageRenderer() {
    // The document goes first, because litehtml returns its fonts through delete_font while it is
    // destroyed, and that needs _fonts and this object intact.
    _document.reset();
    for (auto& [path, image] : _images)
        if (image) SDL_FreeSurface(image);
}

// Turns a name from a page into the full path of an existing regular file below _root, or "" when
// it is refused. A relative name starts from `base`, or from _root when `base` is empty; an
// absolute one is taken as it is and has to pass the same check.
std::string PageRenderer::ResolveInside(const std::string& src, const std::string& base) {
    std::string name = src;
    // The file scheme is taken off before the test for schemes, so such an address is judged like
    // a plain path.
    if (name.rfind("file://", 0) == 0) name = name.substr(7);
    bool hasScheme = name.find("://") != std::string::npos || name.rfind("data:", 0) == 0 || name.rfind("javascript:", 0) == 0;
    std::error_code ec;
    fs::path resolved;
    if (!hasScheme && !name.empty() && name.size() < 1024)
        resolved = fs::weakly_canonical((name.front() == '/' ? fs::path(name) : fs::path(base.empty() ? _root : base) / name), ec);
    // Both paths have links and ".." resolved before they are compared; a name like "a/../../b"
    // would otherwise seem to lie inside.
    fs::path root = fs::weakly_canonical(fs::path(_root), ec);
    bool inside = false;
    if (!hasScheme && !resolved.empty() && !ec) {
        // Whole path parts are compared, not characters: with the root /data/promo, the file
        // /data/promo2/a.png is outside although the texts begin alike. Something has to follow
        // the root, so the root itself is refused.
        auto [r, p] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
        inside = r == root.end() && p != resolved.end() && fs::is_regular_file(resolved, ec);
    }
    if (!inside) {
        // Each refused name is logged once, since a drawing can ask for the same one again every
        // time.
        if (std::find(_refused.begin(), _refused.end(), src) == _refused.end()) {
            _refused.push_back(src);
            engine::Log::Warning("[ContentView::LoadFile] Refusing {0}: only files of the installed content are shown", src);
        }
        return "";
    }
    return resolved.string();
}

bool PageRenderer::Load(const std::string& page, const std::string& root, int width, const std::string& language) {
    _root = root;
    std::string file = ResolveInside(page, root);
    if (file.empty()) return false;
    engine::FileText text = engine::ReadFile(file, MAX_PAGE_BYTES);
    if (text.status != engine::ReadStatus::Ok) return false;
    // Relative names in the page start from its own folder. This has to be set before LoadText,
    // which falls back to the root only while _base is empty.
    _base = fs::path(file).parent_path().string();
    return LoadText(text.text, root, width, language);
}

bool PageRenderer::LoadText(const std::string& html, const std::string& root, int width, const std::string& language) {
    _root = root;
    if (_base.empty()) _base = root;
    _language = language;
    // At least 1, because Render divides by the width.
    _width = std::max(1, width);
    // litehtml throws on some malformed style sheets (a media query's number that is none): such
    // a page is refused like any page that cannot be read.
    try {
        // Creating and rendering the document call back into this object, so _root, _base,
        // _language and _width must be set by now.
        _document = litehtml::document::createFromUTF8(html.c_str(), this, &_context);
        if (_document) _document->render(_width);
    } catch (const std::exception& e) {
        engine::Log::Warning("[PageRenderer::LoadText] The page cannot be laid out: {0}", std::string(e.what()));
        _document.reset();
    }
    if (!_document) return false;
    // The lower bound keeps Render's division valid. Whatever lies below MAX_PAGE_HEIGHT is cut
    // off, as the surface is made from this height.
    _height = std::clamp(_document->height(), 1, MAX_PAGE_HEIGHT);
    return true;
}

// The caller owns the returned surface and has to free it. Null means that no page is loaded, that
// the surface could not be made or that the drawing failed.
SDL_Surface* PageRenderer::Render(float scale) {
    if (!_document) return nullptr;
    // Never more than MAX_SURFACE_PIXELS: a long page is drawn less sharp rather than huge.
    const float most = std::sqrt(static_cast<float>(MAX_SURFACE_PIXELS) / (static_cast<float>(_width) * static_cast<float>(_height)));
    // The pixel count grows with the square of the scale, hence the root above: if the limit is
    // four times the page's area, `most` is 2.
    _scale = std::clamp(std::min(scale, most), 0.25f, 4.0f);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Scaled(_width), Scaled(_height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // A new surface is transparent, so a page that sets no background needs this white ground.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    litehtml::position clip(0, 0, _width, _height);
    // A drawing that ended in an exception may have left clips behind.
    _clips.clear();
    try {
        _document->draw(reinterpret_cast<litehtml::uint_ptr>(surface), 0, 0, &clip);
    } catch (const std::exception& e) {
        engine::Log::Warning("[PageRenderer::Render] The page cannot be drawn: {0}", std::string(e.what()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The callbacks leave their last clip on the surface, and it would cut whatever the caller
    // draws onto it later.
    SDL_SetClipRect(surface, nullptr);
    return surface;
}

// Takes a point in layout units, not in pixels of the scaled surface. The move comes first because
// litehtml sends the press and the release to the element it last found under the pointer; a link
// there ends in on_anchor_click. The boxes to redraw are collected but not used.
void PageRenderer::Tap(int x, int y) {
    if (!_document) return;
    litehtml::position::vector redraw;
    _document->on_mouse_over(x, y, x, y, redraw);
    _document->on_lbutton_down(x, y, x, y, redraw);
    _document->on_lbutton_up(x, y, x, y, redraw);
}

litehtml::uint_ptr PageRenderer::create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style, unsigned int decoration,
                                             litehtml::font_metrics* fm) {
    auto font = std::make_unique<Font>();
    // The face name and the italic flag are ignored; the language and the weight choose the file,
    // with 600 as the threshold.
    font->file = engine::Fonts::FileFor(_language.empty() ? "en" : _language, weight >= 600);
    // Measuring uses the snapped size, so the layout fits the face that is really drawn.
    font->size = SnapFontSize(size);
    font->font = engine::Fonts::Get(font->file, font->size);
    font->underline = decoration & litehtml::font_decoration_underline;
    font->strike = decoration & litehtml::font_decoration_linethrough;
    if (fm) {
        if (font->font) {
            fm->ascent = TTF_FontAscent(font->font);
            // SDL_ttf gives the descent as a negative number, while litehtml expects a positive
            // one.
            fm->descent = -TTF_FontDescent(font->font);
            fm->height = TTF_FontHeight(font->font);
            int w = 0, h = 0;
            TTF_SizeUTF8(font->font, "x", &w, &h);
            // SDL_ttf reports the height of the whole line here, not of the letter, so half of it
            // serves as an estimate.
            fm->x_height = h / 2;
        } else {
            // Without a face the lines still get a plausible height: size 20 gives 16 above the
            // baseline and 4 below. The text itself then measures 0 wide and is not drawn.
            fm->ascent = size * 4 / 5;
            fm->descent = size / 5;
            fm->height = size;
            fm->x_height = size / 2;
        }
        // Spaces need drawing only when a line runs under or through them.
        fm->draw_spaces = font->underline || font->strike;
    }
    _fonts.push_back(std::move(font));
    // The vector holds pointers, so the record keeps its address when the vector grows.
    return reinterpret_cast<litehtml::uint_ptr>(_fonts.back().get());
}

void PageRenderer::delete_font(litehtml::uint_ptr hFont) {
    auto* font = reinterpret_cast<Font*>(hFont);
    // Only the record goes; its faces come from engine::Fonts and are not closed here.
    _fonts.erase(std::remove_if(_fonts.begin(), _fonts.end(), [font](const auto& f) { return f.get() == font; }), _fonts.end());
}

int PageRenderer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    auto* font = reinterpret_cast<Font*>(hFont);
    int w = 0, h = 0;
    // Measured with the layout's face whatever the scale, so line breaks do not depend on how
    // sharply the page is drawn.
    if (font && font->font && text && *text) TTF_SizeUTF8(font->font, text, &w, &h);
    return w;
}

void PageRenderer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                             const litehtml::position& pos) {
    auto* font = reinterpret_cast<Font*>(hFont);
    if (!font || !font->font || !text || !*text) return;
    // From here on sizes are in surface pixels, so they are taken from the scaled face and not
    // from the layout's.
    TTF_Font* face = font->Drawn(_scale);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, text, SDL_Color{color.red, color.green, color.blue, color.alpha});
    if (!glyphs) return;
    SDL_Surface* target = Surface(hdc);
    ApplyClip(target);
    SDL_Rect at{Scaled(pos.x), Scaled(pos.y), glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    // The line's thickness follows the face, with at least one pixel: a height of 28 gives 2.
    int line = std::max(1, TTF_FontHeight(face) / 14);
    if (font->underline) {
        // The baseline lies one ascent below the top, and the underline starts one line's
        // thickness below it.
        SDL_Rect under{at.x, at.y + TTF_FontAscent(face) + line, glyphs->w, line};
        SDL_FillRect(target, &under, MapColor(target, color));
    }
    if (font->strike) {
        // Two thirds of the way down to the baseline: an ascent of 30 puts the line at 20.
        SDL_Rect strike{at.x, at.y + TTF_FontAscent(face) * 2 / 3, glyphs->w, line};
        SDL_FillRect(target, &strike, MapColor(target, color));
    }
    SDL_FreeSurface(glyphs);
}

// There are 96 pixels and 72 points to an inch; whole-number division rounds down, so 10 pt gives
// 13.
int PageRenderer::pt_to_px(int pt) const { return pt * 96 / 72; }
// This is one of SnapFontSize's sizes, so the default text is not changed by snapping.
int PageRenderer::get_default_font_size() const { return 18; }
const litehtml::tchar_t* PageRenderer::get_default_font_name() const { return "sans-serif"; }

void PageRenderer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    SDL_Surface* target = Surface(hdc);
    ApplyClip(target);
    litehtml::position box = Scaled(marker.pos);
    // Discs and circles are both drawn filled; other marker types become a filled box.
    if (marker.marker_type == litehtml::list_style_type_disc || marker.marker_type == litehtml::list_style_type_circle) {
        int r = std::max(1, box.width / 2);
        for (int dy = -r; dy <= r; ++dy) {
            // Half the width of the circle at this row. With r = 3 the middle row is 7 pixels
            // wide, and the top and bottom rows are 1.
            int dx = static_cast<int>(std::sqrt(static_cast<float>(r * r - dy * dy)));
            SDL_Rect row{box.x + r - dx, box.y + r + dy, 2 * dx + 1, 1};
            SDL_FillRect(target, &row, MapColor(target, marker.color));
        }
    } else {
        Fill(target, box, marker.color);
    }
}

// Loads a picture once and keeps it. The surface stays owned by _images and is freed in the
// destructor, so callers must not free it.
SDL_Surface* PageRenderer::Image(const std::string& src, const std::string& base) {
    std::string path = ResolveInside(src, base.empty() ? _base : base);
    if (path.empty()) return nullptr;
    auto found = _images.find(path);
    // The key is the resolved path, so different spellings of one file share an entry. A stored
    // null counts as found too, so a broken picture is neither read nor logged again.
    if (found != _images.end()) return found->second;
    SDL_Surface* image = nullptr;
    engine::FileText bytes = engine::ReadFile(path, MAX_IMAGE_BYTES);
    if (bytes.status == engine::ReadStatus::Ok) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.text.data(), static_cast<int>(bytes.text.size()));
        // The 1 makes SDL_image close `rw`, also on failure. The decoded surface has its own
        // pixels, so `bytes` may go away afterwards.
        if (rw) image = IMG_Load_RW(rw, 1);
        // The limit on the file's bytes says little about the unpacked size, so the dimensions are
        // tested as well.
        if (image && (image->w > 4096 || image->h > 4096)) {
            SDL_FreeSurface(image);
            image = nullptr;
        }
    }
    if (!image) engine::Log::Warning("[ContentView::LoadImage] Cannot show the picture {0}", src);
    _images[path] = image;
    return image;
}

void PageRenderer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    // The result is dropped; the call fills the cache that later size and drawing requests look
    // in.
    if (src) Image(src, baseurl ? baseurl : "");
}

void PageRenderer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
    SDL_Surface* image = src ? Image(src, baseurl ? baseurl : "") : nullptr;
    // A picture that cannot be shown reports no size, so it takes no room of its own in the
    // layout.
    sz.width = image ? image->w : 0;
    sz.height = image ? image->h : 0;
}

void PageRenderer::Fill(SDL_Surface* target, const litehtml::position& box, litehtml::web_color color) {
    if (color.alpha == 0 || box.width <= 0 || box.height <= 0) return;
    SDL_Rect rect = ToRect(box);
    if (color.alpha == 255) {
        SDL_FillRect(target, &rect, MapColor(target, color));
        return;
    }
    // SDL_FillRect overwrites pixels without blending. A translucent colour is therefore put into
    // a surface of one pixel, which is stretched over the box with blending on.
    SDL_Surface* tint = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!tint) return;
    SDL_FillRect(tint, nullptr, MapColor(tint, color));
    SDL_SetSurfaceBlendMode(tint, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(tint, nullptr, target, &rect);
    SDL_FreeSurface(tint);
}

// Drawing callbacks call this before they paint, because an earlier one may have left another clip
// on the surface. Clips are stored in layout units and scaled here, and only the one pushed last
// is applied.
void PageRenderer::ApplyClip(SDL_Surface* target) {
    if (_clips.empty()) {
        SDL_SetClipRect(target, nullptr);
        return;
    }
    SDL_Rect clip = ToRect(Scaled(_clips.back()));
    SDL_SetClipRect(target, &clip);
}

void PageRenderer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& paint) {
    // The paint arrives in layout units, so a copy is scaled and used from here on.
    litehtml::background_paint bg = paint;
    bg.clip_box = Scaled(paint.clip_box);
    bg.origin_box = Scaled(paint.origin_box);
    bg.border_box = Scaled(paint.border_box);
    bg.border_radius = Scaled(paint.border_radius);
    bg.image_size.width = Scaled(paint.image_size.width);
    bg.image_size.height = Scaled(paint.image_size.height);
    bg.position_x = Scaled(paint.position_x);
    bg.position_y = Scaled(paint.position_y);
    SDL_Surface* target = Surface(hdc);
    ApplyClip(target);
    SDL_Rect clip = ToRect(bg.clip_box);
    SDL_Rect old;
    SDL_GetClipRect(target, &old);
    SDL_Rect both;
    // When nothing of the box is visible, this returns before the clip is changed, so there is
    // nothing to restore.
    if (!SDL_IntersectRect(&old, &clip, &both)) return;
    SDL_SetClipRect(target, &both);
    // The shape comes from the border box, so the fill's corners match the border's outer corners;
    // the clip box only limits what is painted.
    RoundBox box = RoundBox::Of(bg.border_box, bg.border_radius);
    if (box.Round() && bg.color.alpha > 0) {
        // FillRound writes the pixels itself, which SDL asks to be done between lock and unlock.
        // The picture is blitted after the unlock, since a locked surface must not be blitted to.
        SDL_LockSurface(target);
        FillRound(target, both, box, nullptr, [&](float, float) { return bg.color; });
        SDL_UnlockSurface(target);
    } else {
        // A fully transparent colour also comes here, and Fill then paints nothing.
        Fill(target, bg.clip_box, bg.color);
    }
    if (!bg.image.empty())
        if (SDL_Surface* image = Image(bg.image, bg.baseurl)) {
            // A size given by the page was scaled above; otherwise the picture's own size is
            // scaled now.
            int w = bg.image_size.width > 0 ? bg.image_size.width : Scaled(image->w);
            int h = bg.image_size.height > 0 ? bg.image_size.height : Scaled(image->h);
            SDL_Rect at{bg.position_x, bg.position_y, w, h};
            if (bg.repeat == litehtml::background_repeat_no_repeat) {
                SDL_BlitScaled(image, nullptr, target, &at);
            } else {
                // Tiles run down and to the right from the position until the clip box ends: from
                // 0 with a width of 40 and an end at 100 they start at 0, 40 and 80. The step of
                // at least 1 makes the loops end even if the scaled size is 0.
                for (int y = bg.position_y; y < bg.clip_box.bottom(); y += std::max(1, h))
                    for (int x = bg.position_x; x < bg.clip_box.right(); x += std::max(1, w)) {
                        SDL_Rect tile{x, y, w, h};
                        SDL_BlitScaled(image, nullptr, target, &tile);
                        // Repeating only downwards needs just the first column.
                        if (bg.repeat == litehtml::background_repeat_repeat_y) break;
                    }
            }
        }
    // Puts back the clip that was in force before the box narrowed it.
    SDL_SetClipRect(target, &old);
}

void PageRenderer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& given, const litehtml::position& at, bool) {
    litehtml::borders b = given;
    // A border wider than 0 keeps at least one pixel: width 1 at scale 0.25 would round to 0 and
    // vanish.
    for (litehtml::border* side : {&b.left, &b.top, &b.right, &b.bottom})
        if (side->width > 0) side->width = std::max(1, Scaled(side->width));
    b.radius = Scaled(given.radius);
    const litehtml::position p = Scaled(at);
    SDL_Surface* target = Surface(hdc);
    ApplyClip(target);
    RoundBox outer = RoundBox::Of(p, b.radius);
    if (outer.Round()) {
        auto width = [](const litehtml::border& border) {
            // A side with no visible style counts as 0 wide, so the inner box meets the outer one
            // there.
            bool drawn = border.width > 0 && border.style != litehtml::border_style_none && border.style != litehtml::border_style_hidden;
            return drawn ? static_cast<float>(border.width) : 0.0f;
        };
        RoundBox inner = outer.Inset(width(b.left), width(b.top), width(b.right), width(b.bottom));
        litehtml::web_color none(0, 0, 0, 0);
        auto colorAt = [&](float px, float py) {
            // Top and bottom are tested before the sides, so they win where a corner belongs to
            // both. A side that is not drawn gives a transparent colour, which leaves the pixel as
            // it was.
            const litehtml::border& side = py < inner.y0 ? b.top : py >= inner.y1 ? b.bottom : px < inner.x0 ? b.left : b.right;
            return width(side) > 0 ? side.color : none;
        };
        SDL_Rect clip;
        // SDL applies its clip to its own fills and blits only, so FillRound has to be given it.
        SDL_GetClipRect(target, &clip);
        SDL_LockSurface(target);
        FillRound(target, clip, outer, &inner, colorAt);
        SDL_UnlockSurface(target);
        return;
    }
    auto side = [&](const litehtml::border& border, litehtml::position box) {
        if (border.width > 0 && border.style != litehtml::border_style_none && border.style != litehtml::border_style_hidden)
            Fill(target, box, border.color);
    };
    // With square corners each side is a plain rectangle. Left and right come last and span the
    // full height, so they paint over the ends of the top and bottom.
    side(b.top, litehtml::position(p.x, p.y, p.width, b.top.width));
    side(b.bottom, litehtml::position(p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width));
    side(b.left, litehtml::position(p.x, p.y, b.left.width, p.height));
    side(b.right, litehtml::position(p.right() - b.right.width, p.y, b.right.width, p.height));
}

void PageRenderer::set_base_url(const litehtml::tchar_t* base_url) {
    if (!base_url) return;
    // The address has to name an existing file below the root, and that file's folder becomes the
    // new base. A refused address leaves the old base in force.
    std::string dir = ResolveInside(base_url, _base);
    if (!dir.empty()) _base = fs::path(dir).parent_path().string();
}

// litehtml asks for linked style sheets through import_css, so the link elements that arrive here
// need no work.
void PageRenderer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void PageRenderer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    // The address is passed on as the page wrote it, without going through ResolveInside.
    if (url && onLink) onLink(url);
}

void PageRenderer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // The text is changed byte by byte, so in the C locale letters outside ASCII stay as they are.
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    if (tt == litehtml::text_transform_uppercase)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (tt == litehtml::text_transform_lowercase)
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (tt == litehtml::text_transform_capitalize && !text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void PageRenderer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
    std::string path = ResolveInside(url, baseurl.empty() ? _base : baseurl);
    // `text` stays untouched when the sheet is refused or cannot be read, and the page is laid out
    // without it.
    if (path.empty()) return;
    engine::FileText css = engine::ReadFile(path, MAX_CSS_BYTES);
    if (css.status == engine::ReadStatus::Ok) {
        text = css.text;
        // Relative names inside the sheet start from the sheet's folder, not from the page's.
        baseurl = fs::path(path).parent_path().string();
    }
}

// The rounding and the two flags are ignored, so a clip is always a plain rectangle.
void PageRenderer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) { _clips.push_back(pos); }

void PageRenderer::del_clip() {
    // The test keeps an unmatched call from popping an empty list, which would be undefined.
    if (!_clips.empty()) _clips.pop_back();
}

// _height is set only after the layout, so while a page is being laid out this is not yet its own
// height.
void PageRenderer::get_client_rect(litehtml::position& client) const { client = litehtml::position(0, 0, _width, std::max(_height, 1)); }

std::shared_ptr<litehtml::element> PageRenderer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                const std::shared_ptr<litehtml::document>&) {
    // Null tells litehtml to create its own element for the tag.
    return nullptr;
}

void PageRenderer::get_media_features(litehtml::media_features& media) const {
    // Sizes are in layout units, so a media query chooses the same rules at every drawing scale.
    // The resolution of 96 agrees with the one pt_to_px uses.
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = _width;
    media.height = media.device_height = std::max(_height, 1);
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void PageRenderer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    // The same value picks the font file in create_font.
    language = _language;
    culture = "";
}

}  // namespace Quillmoss::CrossPromotionPopup
