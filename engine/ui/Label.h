#pragma once
// Label: a text in its rectangle, drawn with SDL_ttf in the font of its language, at the screen's
// pixel size so it stays sharp. Wraps at the rectangle's width when `wrap`; aligned inside the
// rectangle; an optional outline is drawn around the glyphs. The rendered text is cached and made
// anew only when text, size, font or colour change (opacity changes are free).

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Graphic {
public:
    // The most of a text one label lays out; a longer text is drawn up to this many bytes (cut
    // at a character boundary), so a runaway text cannot stall the frame or fill the memory.
    static constexpr size_t MAX_TEXT_BYTES = 2048;
    // Largest font size and outline drawn, in screen pixels; a label scaled beyond them is drawn
    // at them (and its wrapping width at most MAX_RASTER_SIDE).
    static constexpr int MAX_FONT_PIXELS = 1024;
    // `text` cut to at most MAX_TEXT_BYTES at a UTF-8 character boundary.
    static std::string_view LaidOutPart(std::string_view text);

    std::string text;
    // Font size in canvas units (reference pixels).
    float fontSize = 40;
    HorizontalAlign alignment = HorizontalAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wrap = true;
    bool bold = false;
    // Outline thickness in canvas units (0: none) and its colour.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    // Shrinks the font (down to half of fontSize) while a word (or, unwrapped, the line) is wider
    // than the rectangle or the wrapped text taller than it, so a long title in any language stays
    // whole inside its place.
    bool shrinkToFit = false;
    // The language that picks the font; empty follows Fonts::CurrentLanguage().
    std::string language;

    Label() { raycastTarget = false; }
    ~Label() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    // The font file this label draws with.
    std::string FontFile() const;
    // Size in screen pixels of the text as last drawn (0 x 0 before the first draw or when empty).
    int renderedWidth() const { return _texW; }
    int renderedHeight() const { return _texH; }
    // Where the text was last drawn, in canvas units (empty before the first draw).
    Rect drawnRect() const { return _drawn; }

    void DrawGraphic(DrawContext& canvasContext, float groupAlpha) override;
    std::string DebugText() const override { return text; }

private:
    void ReleaseTexture();
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _owner = nullptr;
    uint64_t _ownerId = 0;
    std::string _key;
    int _texW = 0, _texH = 0;
    Rect _drawn;
    bool _cutWarned = false;
    bool _sizeWarned = false;
};

}  // namespace engine
