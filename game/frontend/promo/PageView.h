#pragma once
// The page of the popup's web view drawn in the game: the installed page is laid out and drawn
// once (PageRenderer), at the screen's pixels, into textures of at most TILE_HEIGHT rows shown
// in this element's rectangle; a page longer than the rectangle scrolls by drag. A tap (not a drag) runs
// the page's link under the finger and hands it to `onLink`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace Quillmoss::CrossPromotionPopup {

class PageRenderer;

class PageView : public engine::Graphic,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // The page is laid out this many CSS pixels wide, whatever the screen, and scaled to the
    // rectangle (1:1 on a 1280 x 720 screen).
    static constexpr int LAYOUT_WIDTH = 864;
    static constexpr int TILE_HEIGHT = 1024;

    PageView();
    ~PageView() override;

    // Reads and lays out the page file `page` (inside `root`); false, with nothing kept, when it
    // cannot be read or laid out.
    bool Load(const std::string& page, const std::string& root, const std::string& language);
    // Draws the laid-out page into its textures at the screen's pixels; false when it cannot.
    bool Draw();
    // Both, in one go.
    bool Open(const std::string& page, const std::string& root, const std::string& language) { return Load(page, root, language) && Draw(); }
    // Drops the page and its textures.
    void Clear();
    bool hasPage() const { return !_tiles.empty(); }

    // Page height in CSS pixels, and the height the rectangle shows.
    int pageHeight() const { return _pageHeight; }
    float viewHeight() const;
    float scroll() const { return _scroll; }
    float maxScroll() const;
    void SetScroll(float scroll);
    // Turns a screen point (pixels, origin bottom-left) into a point of the page.
    engine::Vec2 ScreenToPage(engine::Vec2 screen) const;

    // Taps and drags count only while this is true (the view is fully shown).
    bool acceptingInput = false;
    std::function<void(const std::string&)> onLink;

    void DrawGraphic(engine::DrawContext& canvasContext, float groupAlpha) override;
    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData&) override {}
    const char* TypeName() const override { return "PageView"; }
    std::string DebugText() const override;

private:
    struct Tile {
        std::shared_ptr<engine::Texture> texture;
        int top = 0, height = 0;
    };
    // CSS pixels per screen pixel.
    float PagePixelsPerScreenPixel() const;

    std::unique_ptr<PageRenderer> _renderer;
    std::vector<Tile> _tiles;
    int _pageHeight = 0;
    float _pixelsPerPagePixel = 1;  // rows of the tiles per CSS pixel
    float _scroll = 0;
};

}  // namespace Quillmoss::CrossPromotionPopup
