#include "engine/ui/LineBreaks.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The code point starting at `at` and the number of its bytes (a broken sequence counts as one
// byte of its own).
std::pair<char32_t, size_t> CodePointAt(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size()) return {lead, 1};
    char32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {lead, 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, length};
}

// Han, kana, CJK marks and full-width forms: a line may break on either side of them.
bool IsEastAsian(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that never begin a line.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！）」』】〕〉》〙〗〟’”｝］｠ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〻…‥゛゜ヽヾゝゞ.,:;?!)]}%";
    return marks.find(c) != std::u32string_view::npos;
}

// Marks that never end a line.
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view marks = U"（「『【〔〈《〘〖〝‘“｛［｟([{";
    return marks.find(c) != std::u32string_view::npos;
}

// The text cut into the pieces a line may break between (each with its trailing spaces), one
// list per paragraph.
std::vector<std::vector<std::string>> Pieces(const std::string& text) {
    std::vector<std::vector<std::string>> paragraphs(1);
    std::string piece;
    char32_t previous = 0;
    bool previousSpace = false;
    auto close = [&] {
        if (!piece.empty()) paragraphs.back().push_back(piece);
        piece.clear();
    };
    for (size_t at = 0; at < text.size();) {
        const auto [c, length] = CodePointAt(text, at);
        if (c == '\n') {
            close();
            paragraphs.emplace_back();
            previous = 0;
            previousSpace = false;
            at += length;
            continue;
        }
        const bool space = c == ' ';
        if (!piece.empty() && !space) {
            const bool breakable = previousSpace || ((IsEastAsian(c) || IsEastAsian(previous)) && !NoLineStart(c) && !NoLineEnd(previous));
            if (breakable) close();
        }
        piece.append(text, at, length);
        previous = c;
        previousSpace = space;
        at += length;
    }
    close();
    return paragraphs;
}

std::string TrimmedEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

bool HasEastAsianLetters(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const auto [c, length] = CodePointAt(text, at);
        if (IsEastAsian(c)) return true;
        at += length;
    }
    return false;
}

std::string BreakEastAsianLines(const std::string& text, int wrapWidth, const std::function<int(const std::string&)>& measure) {
    if (wrapWidth <= 0 || !HasEastAsianLetters(text)) return text;
    std::string out;
    bool firstParagraph = true;
    for (const std::vector<std::string>& paragraph : Pieces(text)) {
        if (!firstParagraph) out += '\n';
        firstParagraph = false;
        std::string line;
        for (const std::string& piece : paragraph) {
            if (!line.empty() && measure(TrimmedEnd(line + piece)) > wrapWidth) {
                out += TrimmedEnd(line) + '\n';
                line.clear();
            }
            line += piece;
        }
        out += TrimmedEnd(line);
    }
    return out;
}

}  // namespace engine
