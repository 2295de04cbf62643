#pragma once
// Fonts: the font files shipped under data/fonts/ and the choice by language. SDL_ttf has no
// fallback between fonts, so each language gets one font that covers it: WenQuanYi Micro Hei
// for Latin, Cyrillic, Chinese, Japanese and Korean, Loma for Thai.

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    // The language labels of the current runtime use unless they name their own ("en", "th",
    // "zh", ...); "en" until set. Each runtime keeps its own.
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(std::string languageCode);
    // The font file under data/ for a language ("fonts/Loma.ttf" for "th" and "th-TH").
    static std::string FileFor(std::string_view languageCode, bool bold = false);
    // An open font of `pixelSize` with an outline of `outline` pixels (0: none), cached; null
    // (logged once) when the file cannot be opened.
    static TTF_Font* Get(const std::string& dataPath, int pixelSize, int outline = 0);
    // Closes every cached font.
    static void CloseAll();
};

}  // namespace engine
