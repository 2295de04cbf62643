// Log lines: placeholders, value forms, custom numeric formats, sinks and the written form.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Checks the text of log messages at two levels: FormatMessage alone, and whole lines as they
// reach sinks, a file, a pipe and a terminal. WriteOneOfEach sends the same three lines in the
// output tests and kWritten is their plain form; StderrRedirect points standard error at a
// descriptor and ReadLines collects what arrives at the other end. The log is one for the whole
// process, so each test undoes its sinks, file and redirection before it ends.
enum class Direction { Up = 0, Down = 1 };
// Having this overload is what makes a Direction appear as a name in a message.
std::string_view EnumName(Direction d) { return d == Direction::Up ? "Up" : "Down"; }
// Has no EnumName, so it is logged as its number, 4.
enum class Plain { A = 4 };

TEST(LogTest, PlaceholderTable) {
    struct Case { std::string expected; std::string actual; };
    // In custom formats # drops a digit that isn't needed and 0 forces one: 0.5 gives ".5" with
    // ##.## while -0.25 keeps its zero with 0.##, and 7 with 000 gives "007". Doubled braces stand
    // for single ones. A placeholder with no matching argument, such as {5} or {x}, stays in the
    // text as it is.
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
    // The sink refers to the local vector, so it must go before that does. The third message then
    // reaches outer alone.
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

// Points standard error at `fd` while it lives, with the log writing to it.
class StderrRedirect {
public:
    // The original descriptor is duplicated before dup2 replaces it, otherwise it couldn't be
    // restored. SetStderr returns the former setting. The caller keeps ownership of fd.
    explicit StderrRedirect(int fd) : _saved(dup(STDERR_FILENO)), _wasOn(engine::Log::SetStderr(true)) { dup2(fd, STDERR_FILENO); }
    ~StderrRedirect() {
        engine::Log::SetStderr(_wasOn);
        // Besides restoring standard error, this drops its reference to the redirect target, which
        // lets a pipe's reader see the end.
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
    bool _wasOn;
};

// Reads until `lines` newlines have arrived, the writer closed, or nothing came for a second
// (a terminal hands its output over asynchronously).
std::string ReadLines(int fd, int lines) {
    std::string out;
    char buffer[4096];
    // May return more than was asked for, as one read takes whatever is there up to the buffer's
    // size.
    while (std::count(out.begin(), out.end(), '\n') < lines) {
        pollfd ready{fd, POLLIN, 0};
        // Without the time limit a missing line would block the test for good instead of failing
        // it.
        if (poll(&ready, 1, 1000) <= 0) break;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

void WriteOneOfEach() {
    engine::Log::Info("[X::Y] plain {0}", 1);
    engine::Log::Warning("[X::Y] careful {0}", 2);
    engine::Log::Error("[X::Y] broken {0}", 3);
}

const char* const kWritten = "[X::Y] plain 1\n[X::Y] careful 2 (warning)\n[X::Y] broken 3 (error)\n";

TEST(LogTest, FileAndPipeLinesStartWithTheOriginAndEndWithTheLevel) {
    // The process id keeps test processes running at the same time from sharing a file.
    fs::path file = fs::temp_directory_path() / ("rh_log_" + std::to_string(getpid()) + ".txt");
    fs::remove(file);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    engine::LogCapture capture;
    {
        // Nothing reads the pipe yet; three short lines fit in its buffer, so the writes don't
        // block.
        StderrRedirect redirect(pipeFds[1]);
        ASSERT_TRUE(engine::Log::SetFile(file.string()));
        WriteOneOfEach();
        engine::Log::SetFile("");
    }
    // The last write end. While it was open, the reader would get no end of file and would sit out
    // its full second.
    close(pipeFds[1]);
    // Asks for one line more than expected, so an extra line would be read and show up in the
    // comparison.
    std::string piped = ReadLines(pipeFds[0], 4);  // up to the end of the pipe
    close(pipeFds[0]);
    std::stringstream logged;
    logged << std::ifstream(file).rdbuf();
    fs::remove(file);

    EXPECT_EQ(logged.str(), kWritten);
    EXPECT_EQ(piped, kWritten);  // no colour when standard error is not a terminal
    // Sinks get the bare text and the level apart.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[1].text, "[X::Y] careful 2");
    EXPECT_EQ(capture.Lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[2].text, "[X::Y] broken 3");
    EXPECT_EQ(capture.Lines()[2].level, engine::LogLevel::Error);
}

TEST(LogTest, OnATerminalWarningsAndErrorsAreColoured) {
    // The test reads on the master side what a terminal would show. O_NOCTTY stops it from
    // becoming the process's controlling terminal.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) GTEST_SKIP() << "no pseudo-terminal here";
    // Can be opened only after grantpt and unlockpt. It stays open across both cases, because
    // reads on the master may fail once the last slave descriptor is closed.
    int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    const char* noColour = std::getenv("NO_COLOR");
    // Copied, since setenv and unsetenv below may invalidate the pointer. The pointer itself is
    // still used at the end, as null tells unset from empty.
    std::string savedNoColour = noColour ? noColour : "";
    struct Case { bool noColourSet; std::string expected; };
    // Yellow for warnings, red for errors, none for plain lines; the reset comes before the
    // newline, so no colour runs into the next line. With NO_COLOR set even a terminal gets the
    // plain form.
    const Case cases[] = {
        {false, "[X::Y] plain 1\n\033[33m[X::Y] careful 2 (warning)\033[0m\n\033[31m[X::Y] broken 3 (error)\033[0m\n"},
        {true, kWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noColourSet ? "NO_COLOR set" : "NO_COLOR unset");
        // Changed before the redirection, and between cases in one process, so a colour choice
        // made once at startup would fail one of them.
        if (c.noColourSet) setenv("NO_COLOR", "1", 1);
        else unsetenv("NO_COLOR");
        {
            StderrRedirect redirect(slave);
            WriteOneOfEach();
        }
        // The terminal turns each newline into a carriage return and a newline.
        std::string shown = ReadLines(master, 3);
        std::erase(shown, '\r');
        EXPECT_EQ(shown, c.expected);
    }
    // Leaves the environment as later tests expect to find it.
    if (noColour) setenv("NO_COLOR", savedNoColour.c_str(), 1);
    else unsetenv("NO_COLOR");
    close(slave);
    close(master);
}

}  // namespace
