#pragma once
// Lays out and draws an installed promotion page (HTML and CSS, litehtml) into pixels. litehtml
// runs no script; this container reads only files inside the content folder (pictures, style
// sheets): anything else, a network address included, is refused and noted. Links tapped on the
// page are handed to `onLink` as they stand.

#include <litehtml.h>

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillmoss::CrossPromotionPopup {

class PageRenderer : public litehtml::document_container {
public:
    static constexpr size_t MAX_PAGE_BYTES = 4 * 1024 * 1024;
    static constexpr int MAX_PAGE_HEIGHT = 16384;
    static constexpr int MAX_SURFACE_PIXELS = 16 * 1024 * 1024;

    PageRenderer();
    virtual ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // Reads and lays out the page file `page`, which must lie inside `root`, `width` pixels wide.
    bool Load(const std::string& page, const std::string& root, int width, const std::string& language);
    // Lays out HTML text (the fuzz target); files are looked up under `root`.
    bool LoadText(const std::string& html, const std::string& root, int width, const std::string& language);
    int width() const { return _width; }
    int height() const { return _height; }
    // Draws the page into a new ARGB8888 surface of width x height times `scale` (screen pixels
    // per page pixel, lowered for a page too large to draw so), which the caller frees.
    SDL_Surface* Render(float scale = 1);
    // The scale the last Render drew at.
    float scale() const { return _scale; }
    // A tap at page point (x, y): runs the page's link there, if any.
    void Tap(int x, int y);
    std::function<void(const std::string&)> onLink;
    // Files the page asked for that were refused (outside the folder, not a file, too large).
    const std::vector<std::string>& refused() const { return _refused; }

    // The file `src` names relative to `base` when it lies inside the content folder; "" otherwise.
    std::string ResolveInside(const std::string& src, const std::string& base);

    // litehtml::document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct Font;
    SDL_Surface* Image(const std::string& src, const std::string& base);
    void Fill(SDL_Surface* target, const litehtml::position& box, litehtml::web_color color);
    void ApplyClip(SDL_Surface* target);
    // Page pixels to the drawing's pixels.
    int Scaled(int v) const;
    litehtml::position Scaled(const litehtml::position& p) const;
    litehtml::border_radiuses Scaled(const litehtml::border_radiuses& r) const;

    litehtml::context _context;
    std::shared_ptr<litehtml::document> _document;
    std::vector<std::unique_ptr<Font>> _fonts;
    std::map<std::string, SDL_Surface*> _images;  // by resolved path; null for refused
    std::vector<litehtml::position> _clips;
    std::vector<std::string> _refused;
    std::string _root, _base, _language;
    int _width = 0, _height = 0;
    float _scale = 1;
};

}  // namespace Quillmoss::CrossPromotionPopup
