// Line breaks of Chinese and Japanese texts: between letters, never before a closing mark nor
// after an opening one; Latin words and Korean keep to their spaces.
#include <gtest/gtest.h>

#include "engine/ui/LineBreaks.h"

namespace {

// Every letter 10 wide (a space too), as a fixed-width font would measure.
int Letters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n * 10;
}

TEST(LineBreaksTest, ChineseAndJapaneseBreakBetweenLettersButNotBeforeClosingMarks) {
    struct Case { const char* what; const char* text; int width; const char* lines; };
    const Case cases[] = {
        {"between any two letters", "病院へようこそ", 40, "病院へよ\nうこそ"},
        {"a comma goes down with the letter before it", "ほかのアプリ、ゲーム", 60, "ほかのアプ\nリ、ゲーム"},
        {"a full stop too", "広告なし。時間制限なし。", 40, "広告な\nし。時間\n制限な\nし。"},
        {"an opening bracket goes down with what follows", "あいう「えお」", 40, "あいう\n「えお」"},
        {"a long mark and small kana stay with their letter", "ゲームショップ", 30, "ゲーム\nショッ\nプ"},
        {"a piece wider than a line gets a line of its own", "ゲームショップ", 20, "ゲー\nム\nショッ\nプ"},
        {"Latin words inside break at their spaces", "アプリ App Store で", 60, "アプリ\nApp\nStore\nで"},
        {"a paragraph break stays", "あいう\nえお", 100, "あいう\nえお"},
        {"a text that fits is left alone", "回答以继续", 100, "回答以继续"},
        {"Korean keeps to its spaces", "이 게임을 만든 사람", 40, "이 게임을 만든 사람"},
        {"Latin text is left alone", "Welcome to the hospital", 40, "Welcome to the hospital"},
        {"no wrapping width", "病院へようこそ", 0, "病院へようこそ"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::BreakEastAsianLines(c.text, c.width, Letters), c.lines) << c.what;
}

}  // namespace
