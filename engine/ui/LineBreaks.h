#pragma once
// Line breaks for texts in Chinese and Japanese, which have no spaces between words: a line may
// break between any two of their letters, but never before a closing mark ("、", "。", "」",
// small kana, ...) nor after an opening one ("「", "（", ...). Latin words and Korean (which
// spaces its words) break only at spaces. SDL_ttf breaks such texts between any two letters, so
// a line of a wrapped label could start with "、".

#include <functional>
#include <string>

namespace engine {

// True when `text` holds Chinese or Japanese letters or full-width marks.
bool HasEastAsianLetters(const std::string& text);

// `text` with "\n" put where a line `wrapWidth` wide must break (greedy, with the rules above;
// spaces at a break are dropped). `measure` gives the width of a piece of text. A piece that
// cannot be broken and is wider than a line gets a line of its own. Texts without Chinese or
// Japanese letters, and a `wrapWidth` of 0 or less, come back as they are.
std::string BreakEastAsianLines(const std::string& text, int wrapWidth, const std::function<int(const std::string&)>& measure);

}  // namespace engine
