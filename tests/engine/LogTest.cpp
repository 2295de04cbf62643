// Log lines: placeholders, value forms, custom numeric formats and sinks.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

enum class Direction { Up = 0, Down = 1 };
std::string_view EnumName(Direction d) { return d == Direction::Up ? "Up" : "Down"; }
enum class Plain { A = 4 };

TEST(LogTest, PlaceholderTable) {
    struct Case { std::string expected; std::string actual; };
    const Case cases[] = {
        {"[A::B] id=reception level=2", engine::FormatMessage("[A::B] id={0} level={1}", {engine::MakeLogArg("reception"), engine::MakeLogArg(2)})},
        {"b a b", engine::FormatMessage("{1} {0} {1}", {engine::MakeLogArg("a"), engine::MakeLogArg("b")})},
        {"True False", engine::FormatMessage("{0} {1}", {engine::MakeLogArg(true), engine::MakeLogArg(false)})},
        {"Up 4", engine::FormatMessage("{0} {1}", {engine::MakeLogArg(Direction::Up), engine::MakeLogArg(Plain::A)})},
        {"0.5 1.3333334 1 0.1", engine::FormatMessage("{0} {1} {2} {3}", {engine::MakeLogArg(0.5f), engine::MakeLogArg(4.0f / 3.0f), engine::MakeLogArg(1.0f), engine::MakeLogArg(0.1)})},
        {"1.78 1.33 .5 1 12.35 -0.25", engine::FormatMessage("{0:##.##} {1:##.##} {2:##.##} {3:##.##} {4:##.##} {5:0.##}",
            {engine::MakeLogArg(1.7777778f), engine::MakeLogArg(4.0f / 3.0f), engine::MakeLogArg(0.5f), engine::MakeLogArg(1.0f), engine::MakeLogArg(12.345), engine::MakeLogArg(-0.25f)})},
        {"3.14 007", engine::FormatMessage("{0:F2} {1:000}", {engine::MakeLogArg(3.14159), engine::MakeLogArg(7)})},
        {"{0} missing {5} {x}", engine::FormatMessage("{{0}} missing {5} {x}", {engine::MakeLogArg(1)})},
        {"no args {0}", engine::FormatMessage("no args {0}", {})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(LogTest, SinksReceiveLevelsAndCanBeRemoved) {
    engine::LogCapture outer;
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    int token = engine::Log::AddSink([&](engine::LogLevel l, const std::string& t) { seen.emplace_back(l, t); });
    engine::Log::Info("[X::Y] {0}", 1);
    engine::Log::Warning("[X::Y] warn");
    engine::Log::RemoveSink(token);
    engine::Log::Error("[X::Y] after removal");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, engine::LogLevel::Info);
    EXPECT_EQ(seen[0].second, "[X::Y] 1");
    EXPECT_EQ(seen[1].first, engine::LogLevel::Warning);
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(outer.Count("[X::Y]"), 3);
}

}  // namespace
