/*
 * Turns the program's arguments into an Options value, and holds the help and version texts that
 * Driver prints before it sets anything up. Parsing is one pass from left to right over an Options
 * that starts with its defaults, so an option left out keeps its default and a repeated one takes
 * its last value. The first bad argument ends the pass with a message in `error` and no Options.
 * Rules that span several options are checked after the pass, so their order on the command line
 * does not matter.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace app {

// The defaults quoted here (1280x720, 1/60) are written by hand and repeat the initialisers in
// Options; change both together.
const char* UsageText() {
    return "Usage: rescue-hospital [options]\n"
           "  --help              show this text\n"
           "  --version           print the version\n"
           "  --headless          run without a window (software rendering, dummy audio)\n"
           "  --script FILE       play the commands of FILE on fixed frames, then exit\n"
           "  --prefs-dir DIR     folder of the preferences, app data and log (default: per-user folder)\n"
           "  --data-dir DIR      folder of the game's shipped data (development; default: found beside the\n"
           "                      program, or named by RESCUE_HOSPITAL_DATA_DIR)\n"
           "  --lang CODE         device language, as a locale code (sv, zh-TW, th, ...)\n"
           "  --seed N            seed of the game's random generator (and the second the jigsaw reads from the clock: N mod 60)\n"
           "  --size WxH          window or surface size in pixels (default 1280x720)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --fixed-dt S        frame duration in seconds for fixed frames (default 1/60)\n"
           "  --log FILE          also write the log to FILE (instead of log.txt in the preferences' folder)\n"
           "  --scene NAME        start in this registered scene (development)\n"
           "  --debug             show the development controls (clear the preferences, scroll the home background)\n"
           "  --frame-stats       log frames per second, frames over 33 and 50 ms, the longest frame and the slowest second (development)\n"
           "  --window            with --script: play it in a window, every frame drawn and paced in real time (development)\n"
           "  --capture-sync      with --window: after each screenshot FILE, write FILE.ready and wait (up to 20 s)\n"
           "                      for FILE.captured, so a tool can capture the window itself (development)\n"
           "  --exact-frames      with --window: frames as in a headless run, pictures made when first drawn (development)\n"
           "Mouse = finger, Esc = back key.\n";
}

// RH_VERSION has to be a string literal macro, since the three pieces are joined at compile time.
const char* VersionText() { return "rescue-hospital " RH_VERSION "\n"; }

// `args` must not include the program's name: parsing starts at index 0 and would refuse it as an
// unknown option. `error` is written only on failure.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves `i` onto it, so the loop does not read it
        // as an option. The next argument is taken whatever it looks like: "--log --debug" names a
        // log file "--debug".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--debug") o.debug = true;
        else if (a == "--frame-stats") o.frameStats = true;
        else if (a == "--window") o.window = true;
        else if (a == "--capture-sync") o.captureSync = true;
        else if (a == "--exact-frames") o.exactFrames = true;
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--prefs-dir") { if (!value(o.prefsDir)) return std::nullopt; }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--lang") { if (!value(o.lang)) return std::nullopt; }
        else if (a == "--log") { if (!value(o.logFile)) return std::nullopt; }
        else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // `end` stops at the first character that is not part of the number, so "12ab" is
            // refused. An empty value leaves `end` at the terminator, hence its own test.
            if (v.empty() || *end) { error = "--seed needs a whole number, got '" + v + "'"; return std::nullopt; }
            o.seed = n;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char x = 0;
            // All three parts must be read: "800x600" gives 800, 'x' and 600. Each side must lie
            // within 16 to 16384.
            if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 || w > 16384 || h > 16384) {
                error = "--size needs WxH, got '" + v + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--fixed-dt") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            // Written as !(d > 0) so that "nan", which strtod accepts, is refused too; d <= 0
            // would let it through.
            if (v.empty() || *end || !(d > 0) || d > 1) { error = "--fixed-dt needs seconds in (0, 1], got '" + v + "'"; return std::nullopt; }
            o.fixedDt = d;
            o.fixedDtGiven = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Passing this check means --window is set, so the next one also holds these two options to
    // having a script.
    if ((o.captureSync || o.exactFrames) && !o.window) {
        error = "--capture-sync and --exact-frames go with --window";
        return std::nullopt;
    }
    if (o.window && (o.script.empty() || o.headless)) {
        error = "--window goes with --script and not with --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
