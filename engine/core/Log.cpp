/*
 * Turns a pattern and its arguments into text and hands the finished line to standard error, a
 * file and the registered sinks. The path runs from Write through FormatMessage and FormatArg to
 * WriteLine, which writes the outputs under a lock and calls the sinks after releasing it.
 * Outputs, sinks and tokens live in one process-wide state behind that mutex. LogCapture is a sink
 * that registers itself for its own lifetime.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    FILE* file = nullptr;
    bool toStderr = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

// C# custom numeric format: '0' is a required digit, '#' an optional one, '.' the decimal point.
std::string FormatCustom(double value, std::string_view format) {
    // Example: 3.1 with "##.##" becomes "3.10" at two decimals, then loses the optional zero and
    // gives "3.1". Leading zeros go too unless a '0' asks for them: 0.5 gives ".5" with "##.##"
    // and "0.5" with "0.##", and 0 with "##.##" gives an empty text.
    auto point = format.find('.');
    std::string_view intPart = format.substr(0, point);
    std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
    int minInt = 0;
    for (char c : intPart) minInt += c == '0';
    int minFrac = 0, maxFrac = 0;
    for (char c : fracPart) {
        if (c == '0') { ++minFrac; ++maxFrac; }
        else if (c == '#') ++maxFrac;
    }
    bool negative = value < 0;
    double magnitude = std::fabs(value);
    std::string digits = fmt::format("{:.{}f}", magnitude, maxFrac);
    std::string whole = digits, frac;
    if (auto p = digits.find('.'); p != std::string::npos) {
        whole = digits.substr(0, p);
        frac = digits.substr(p + 1);
    }
    while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();
    while (!whole.empty() && whole.front() == '0') whole.erase(whole.begin());
    while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    // A negative value that rounds to zero loses its sign: -0.001 with "0.00" gives "0.00", not
    // "-0.00".
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero) out.insert(out.begin(), '-');
    return out;
}

std::string ShortestReal(const LogArg& arg) {
    if (std::isnan(arg.real)) return "NaN";
    if (std::isinf(arg.real)) return arg.real > 0 ? "Infinity" : "-Infinity";
    // A float was widened to double in the argument; narrowing it again prints 0.1f as 0.1 and not
    // as 0.10000000149011612.
    std::string s = arg.realIsFloat ? fmt::format("{}", static_cast<float>(arg.real)) : fmt::format("{}", arg.real);
    // fmt prints integral floats as "1"; keep that (the shortest form).
    return s;
}

// The escape sequence that colours a line of `level` on standard error, or null: only warnings
// and errors are coloured, only on a terminal, and never when NO_COLOR is set.
const char* ColourOnStderr(LogLevel level) {
    if (level == LogLevel::Info) return nullptr;
    if (!isatty(fileno(stderr))) return nullptr;
    // An empty NO_COLOR counts as unset.
    if (const char* noColour = std::getenv("NO_COLOR"); noColour && *noColour) return nullptr;
    return level == LogLevel::Warning ? "\033[33m" : "\033[31m";
}

}  // namespace

std::string FormatLogLine(LogLevel level, std::string_view text) {
    std::string line(text);
    if (level != LogLevel::Info) {
        line += " (";
        line += LogLevelName(level);
        line += ')';
    }
    return line;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::string FormatArg(const LogArg& arg, std::string_view format) {
    switch (arg.kind) {
        case LogArg::Kind::Text: return arg.text;
        case LogArg::Kind::Boolean: return arg.boolean ? "True" : "False";
        case LogArg::Kind::Integer:
        case LogArg::Kind::Unsigned:
        case LogArg::Kind::Real: {
            // The double serves only the format branches. Without a usable format, integers print
            // from their own fields, so 64-bit values beyond 2^53 keep every digit.
            double v = arg.kind == LogArg::Kind::Real ? arg.real
                     : arg.kind == LogArg::Kind::Integer ? static_cast<double>(arg.integer)
                                                         : static_cast<double>(arg.unsignedInteger);
            if (!format.empty()) {
                char f = format[0];
                if ((f == 'F' || f == 'f' || f == 'N' || f == 'n') && format.size() <= 3) {
                    int decimals = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str()) : 2;
                    return fmt::format("{:.{}f}", v, decimals);
                }
                if (format.find_first_of("#0") != std::string_view::npos) return FormatCustom(v, format);
            }
            if (arg.kind == LogArg::Kind::Integer) return fmt::format("{}", arg.integer);
            if (arg.kind == LogArg::Kind::Unsigned) return fmt::format("{}", arg.unsignedInteger);
            return ShortestReal(arg);
        }
    }
    return {};
}

std::string FormatMessage(std::string_view pattern, const std::vector<LogArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
            auto close = pattern.find('}', i);
            if (close == std::string_view::npos) { out.append(pattern.substr(i)); break; }
            std::string_view inside = pattern.substr(i + 1, close - i - 1);
            // The index ends at the first ':' or ','; for "{0,5:F1}" that is index 0 with format
            // "F1", and the width is dropped.
            std::string_view indexText = inside.substr(0, inside.find_first_of(":,"));
            std::string_view format;
            if (auto colon = inside.find(':'); colon != std::string_view::npos) format = inside.substr(colon + 1);
            bool numeric = !indexText.empty() && indexText.find_first_not_of("0123456789") == std::string_view::npos;
            // A non-numeric index becomes args.size(), which fails the range check below, so the
            // placeholder stays visible in the output, just like an index past the last argument.
            size_t index = numeric ? std::stoul(std::string(indexText)) : args.size();
            if (index < args.size()) out += FormatArg(args[index], format);
            else out.append(pattern.substr(i, close - i + 1));
            i = close;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view pattern, const std::vector<LogArg>& args) {
    // Without arguments the pattern is not parsed, so ready text may hold any braces; "{{" then
    // stays doubled.
    WriteLine(level, args.empty() ? std::string(pattern) : FormatMessage(pattern, args));
}

void Log::WriteLine(LogLevel level, const std::string& line) {
    // Sinks are copied under the lock and called after it is released. A sink can therefore log,
    // or add and remove sinks, without locking the same non-recursive mutex twice.
    std::vector<Sink> sinks;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.toStderr || s.file) {
            const std::string written = FormatLogLine(level, line);
            if (s.toStderr) {
                const char* colour = ColourOnStderr(level);
                if (colour) std::fprintf(stderr, "%s%s\033[0m\n", colour, written.c_str());
                else std::fprintf(stderr, "%s\n", written.c_str());
            }
            if (s.file) {
                std::fprintf(s.file, "%s\n", written.c_str());
                // Flushed per line, so the file is up to date even if the process dies right
                // after.
                std::fflush(s.file);
            }
        }
        sinks.reserve(s.sinks.size());
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Tokens start at 1 and count up, so a removed sink's token is not handed out again.
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& p) { return p.first == token; });
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed before the new one is tried; if opening fails, file output stays off
    // and the result is false.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

bool Log::SetStderr(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.toStderr, enabled);
}

LogCapture::LogCapture() {
    // The sink holds `this`, which is why the class cannot be copied and the destructor has to
    // remove the sink.
    _token = Log::AddSink([this](LogLevel level, const std::string& text) { _lines.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_token); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences, and searches the text without the level suffix, since sinks
// receive the plain line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : _lines) n += l.text.find(text) != std::string::npos;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    int n = 0;
    for (auto& l : _lines) n += l.level == level;
    return n;
}

}  // namespace engine
