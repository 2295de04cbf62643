#pragma once
// Log: lines "[Origin] message" with numbered placeholders {0}, {1:##.##}, three levels,
// written to standard error, to an optional file and to any number of sinks.
// Standard error and the file get the level after the text ("[A::B] message (warning)"); on a
// terminal warnings are yellow and errors red as well. Sinks get the text and the level apart.
//
//   engine::Log::Info("[HouseMediator::OnAlertTimerFinished] Triggering alert");
//   engine::Log::Info("[CollectCurrentItem::Execute] Upgraded collection id={0} to level={1}", id, level);
//
// Placeholder values: texts as they are, integers in decimal, floats in their shortest form,
// booleans as True / False, enumerations by the name that an ADL-visible EnumName(value) returns
// (their number when there is none).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One formatted placeholder value.
struct LogArg {
    enum class Kind { Text, Integer, Unsigned, Real, Boolean };
    Kind kind = Kind::Text;
    std::string text;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double real = 0;
    bool realIsFloat = false;
    bool boolean = false;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { { EnumName(e) } -> std::convertible_to<std::string_view>; };

template <class T>
LogArg MakeLogArg(const T& value) {
    LogArg a;
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        a.kind = LogArg::Kind::Boolean;
        a.boolean = value;
    } else if constexpr (NamedEnum<U>) {
        a.text = std::string(EnumName(value));
    } else if constexpr (std::is_enum_v<U>) {
        a.kind = LogArg::Kind::Integer;
        a.integer = static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        a.kind = LogArg::Kind::Real;
        a.real = static_cast<double>(value);
        a.realIsFloat = std::is_same_v<U, float>;
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        a.kind = LogArg::Kind::Integer;
        a.integer = value;
    } else if constexpr (std::is_integral_v<U>) {
        a.kind = LogArg::Kind::Unsigned;
        a.unsignedInteger = value;
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        a.text = std::string(std::string_view(value));
    } else {
        a.text = ToLogText(value);  // ADL customisation point for other types
    }
    return a;
}

// Formats a message with C#-style numbered placeholders; "{{" and "}}" are literal braces.
std::string FormatMessage(std::string_view pattern, const std::vector<LogArg>& args);
// Formats one value; `format` is the text after the colon of a placeholder ("##.##", "F2", "").
std::string FormatArg(const LogArg& arg, std::string_view format);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... A> static void Info(std::string_view pattern, const A&... args) { Write(LogLevel::Info, pattern, {MakeLogArg(args)...}); }
    template <class... A> static void Warning(std::string_view pattern, const A&... args) { Write(LogLevel::Warning, pattern, {MakeLogArg(args)...}); }
    template <class... A> static void Error(std::string_view pattern, const A&... args) { Write(LogLevel::Error, pattern, {MakeLogArg(args)...}); }

    // Formats and delivers one line to standard error, the file and every sink.
    static void Write(LogLevel level, std::string_view pattern, const std::vector<LogArg>& args);
    // Delivers an already formatted line.
    static void WriteLine(LogLevel level, const std::string& line);

    // Adds a sink; the returned token removes it.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Also writes every line to this file (appending); an empty path stops it.
    static bool SetFile(const std::string& path);
    // Turns the standard error output on or off (tests keep it quiet); returns the old setting.
    static bool SetStderr(bool enabled);
};

// Records every line while it lives; tests assert on what it holds.
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // True when some line contains `text`.
    bool Contains(std::string_view text) const;
    // Number of lines that contain `text`.
    int Count(std::string_view text) const;
    // Number of lines of `level`.
    int CountLevel(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _token = 0;
};

const char* LogLevelName(LogLevel level);
// The line as standard error and the log file show it: the text, then " (warning)" or " (error)".
std::string FormatLogLine(LogLevel level, std::string_view text);

}  // namespace engine
