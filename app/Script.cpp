/*
 * Keeps the table of script commands, turns script text into checked lines and runs them one at a
 * time. Commands must be registered before Parse is called, since it looks up each name and its
 * argument limits there. Execute then passes a line to its handler, which returns an empty string
 * on success or the message to report. Handlers that wait step the driver's frames themselves, so
 * the game moves on inside the call and the next line starts only after it returns.
 */
#include "app/Script.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <sstream>

#include "app/Driver.h"
#include "engine/core/Object.h"
#include "engine/core/TreeDump.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/core/EnumExtensions.h"
#include "game/core/EventId.h"
#include "game/ui/UIScreenId.h"
#include "mvc/Context.h"

namespace app {

namespace {

struct Entry {
    int minArgs;
    // A negative value means no upper limit, as "expect-log" and "show-screen" use it.
    int maxArgs;
    ScriptHandler handler;
};

std::map<std::string, Entry>& Commands() {
    // Built on the first call, so the table exists before the first registration, whatever order
    // the program's parts are set up in.
    static std::map<std::string, Entry> commands;
    return commands;
}

// Text made of blanks alone gives an empty string. Removing "\r" lets scripts with Windows line
// ends parse like any others.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "5s" fails because parsing stops at the "s". The finite
    // test refuses "inf", "nan" and values too large for a double, such as "1e999". `out` is
    // overwritten even on failure, so callers must check the result first.
    return !text.empty() && *end == 0 && std::isfinite(out);
}

// Writes a dump; the failure message names the file and why ("No space left on device").
std::string WriteDump(const std::string& path, const std::string& text) {
    std::string problem;
    if (engine::WriteFile(path, text, &problem)) return {};
    return "cannot write '" + path + "' (" + problem + ")";
}

}  // namespace

void Script::RegisterCommand(const std::string& name, int minArgs, int maxArgs, ScriptHandler handler) {
    // Registering a name again replaces the earlier entry.
    Commands()[name] = {minArgs, maxArgs, std::move(handler)};
}

bool Script::HasCommand(const std::string& name) { return Commands().count(name) > 0; }

// Checks the whole script before any of it runs. The first bad line fills `error` with file and
// line number and discards the lines read so far, so a mistake near the end cannot leave a script
// half played.
std::optional<std::vector<ScriptLine>> Script::Parse(const std::string& text, const std::string& fileName, std::string& error) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);  // a byte-order mark is no command
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and # comments are skipped, so the number matches the one an
        // editor shows.
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptLine l;
        l.number = number;
        std::istringstream words(line);
        words >> l.command;
        for (std::string w; words >> w;) l.args.push_back(w);
        // `args` is split at white space, while `rest` keeps the spacing inside the text: for
        // "expect-log a  b" the args are "a" and "b" and the rest is "a  b" with both blanks. The
        // line was trimmed, so the command stands at its very start.
        l.rest = Trim(line.substr(l.command.size()));
        auto it = Commands().find(l.command);
        if (it == Commands().end()) {
            error = fileName + ":" + std::to_string(number) + ": unknown command '" + l.command + "'";
            return std::nullopt;
        }
        int n = static_cast<int>(l.args.size());
        if (n < it->second.minArgs || (it->second.maxArgs >= 0 && n > it->second.maxArgs)) {
            error = fileName + ":" + std::to_string(number) + ": wrong number of arguments for '" + l.command + "'";
            return std::nullopt;
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

std::string Script::Execute(Driver& driver, const ScriptLine& line) {
    auto it = Commands().find(line.command);
    if (it == Commands().end()) return "unknown command '" + line.command + "'";
    return it->second.handler(driver, line);
}

void RegisterCoreCommands() {
    Script::RegisterCommand("wait", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        double s;
        if (!ParseNumber(l.args[0], s) || s < 0) return "wait needs seconds, got '" + l.args[0] + "'";
        // The limit is checked before the seconds are turned into frames, so a huge number ends in
        // a message and not in an endless run.
        if (s > Script::MAX_SECONDS) return "wait of " + l.args[0] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        d.StepFrames(d.FramesFor(s));
        return {};
    });
    Script::RegisterCommand("frames", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        double n;
        // The value and not the spelling must be whole: "1e2" runs 100 frames, "2.5" is refused.
        if (!ParseNumber(l.args[0], n) || n < 0 || n != std::floor(n)) return "frames needs a whole number, got '" + l.args[0] + "'";
        if (n > Script::MAX_FRAMES) return "frames " + l.args[0] + " is out of range (at most " + std::to_string(Script::MAX_FRAMES) + ")";
        d.StepFrames(static_cast<int>(n));
        return {};
    });
    Script::RegisterCommand("expect-scene", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        if (d.runtime().scenes().IsLoaded(l.args[0])) return {};
        std::string loaded;
        for (auto* s : d.runtime().scenes().LoadedScenes()) loaded += (loaded.empty() ? "" : ", ") + s->name();
        return "expected scene '" + l.args[0] + "' to be loaded; loaded: " + (loaded.empty() ? "none" : loaded);
    });
    Script::RegisterCommand("load-scene", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        if (!engine::SceneRegistry::Has(l.args[0])) return "no scene named '" + l.args[0] + "'";
        auto op = d.runtime().scenes().LoadSceneAsync(l.args[0]);
        // Headless a load takes its fixed frames; in a window the scene activates once its
        // pictures are rasterised, and it gets the frame after its activation there too.
        const int frames = engine::SceneManager::LOAD_FRAMES + 1, limit = d.FramesFor(Script::LOAD_SCENE_SECONDS);
        int stepped = 0;
        // Steps at least `frames` frames, then goes on until the load is done, the limit is
        // reached or a quit is requested.
        for (; (stepped < frames || !op->isDone) && stepped < limit && !d.quitRequested(); ++stepped) d.StepFrames(1);
        // A load that needed longer than the fixed frames ended in the very last step, so it gets
        // one more. If `frames` were 3, a load done by then stops at 3, while one done at 7 steps
        // 8.
        if (stepped > frames && op->isDone) d.StepFrames(1);
        // A quit during the load is not reported as a failure.
        if (!op->isDone && !d.quitRequested())
            return "scene '" + l.args[0] + "' was not active within " + std::to_string(static_cast<int>(Script::LOAD_SCENE_SECONDS)) + " s";
        return {};
    });
    Script::RegisterCommand("unload-scene", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        if (!d.runtime().scenes().IsLoaded(l.args[0])) return "scene '" + l.args[0] + "' is not loaded";
        d.runtime().scenes().UnloadSceneAsync(l.args[0]);
        // The unload is asynchronous; these frames pass before the next script line runs.
        d.StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        return {};
    });
    Script::RegisterCommand("expect-log", 1, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        if (d.log().Contains(l.rest)) return {};
        return "expected a log line containing '" + l.rest + "'";
    });
    Script::RegisterCommand("wait-log", 2, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        double s;
        if (!ParseNumber(l.args[0], s) || s < 0) return "wait-log needs seconds, then a text; got '" + l.args[0] + "'";
        if (s > Script::MAX_SECONDS) return "wait-log of " + l.args[0] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        // `rest` starts with the seconds, so cutting off that many characters leaves the text:
        // "2.5 Game ready" gives "Game ready".
        const std::string text = Trim(l.rest.substr(l.args[0].size()));
        const auto& lines = d.log().Lines();
        // Starts at the present end of the log, so a line written before this command does not
        // count, unlike in "expect-log". The index moves on with the search, and old lines are not
        // read again each frame.
        size_t seen = lines.size();
        auto logged = [&] {
            for (; seen < lines.size(); ++seen)
                if (lines[seen].text.find(text) != std::string::npos) return true;
            return false;
        };
        for (int frame = 0, limit = d.FramesFor(s); frame < limit && !d.quitRequested(); ++frame) {
            d.StepFrames(1);
            if (logged()) return {};
        }
        return "no log line containing '" + text + "' within " + l.args[0] + " s";
    });
    Script::RegisterCommand("wait-object", 2, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        double s;
        if (!ParseNumber(l.args[0], s) || s < 0) return "wait-object needs seconds, then a name; got '" + l.args[0] + "'";
        if (s > Script::MAX_SECONDS) return "wait-object of " + l.args[0] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        const std::string name = Trim(l.rest.substr(l.args[0].size()));
        // The object is looked for before the first step, so one that is already there passes
        // without a frame going by.
        for (int frame = 0, limit = d.FramesFor(s); !engine::Object::Find(name); ++frame) {
            if (frame >= limit || d.quitRequested()) return "no active object '" + name + "' within " + l.args[0] + " s";
            d.StepFrames(1);
        }
        return {};
    });
    Script::RegisterCommand("dump-tree", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        return WriteDump(l.args[0], engine::DumpTree(d.runtime().scenes()));
    });
    Script::RegisterCommand("dump-prefs", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        return WriteDump(l.args[0], engine::Preferences::Shared().ToJson(true) + "\n");
    });
    // Development: sends a global event as the game's own parts would (the search's finds, say).
    Script::RegisterCommand("dispatch", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        EventId id;
        try {
            id = EnumExtensions::ToEnum<EventId>(l.args[0]);
        } catch (const std::exception&) {
            return "unknown event '" + l.args[0] + "'";
        }
        // A number is taken only when it is the number of an event.
        const EnumInfo& events = EnumInfoOf(EventId{});
        if (std::none_of(events.entries.begin(), events.entries.end(), [id](const EnumEntry& e) { return e.value == static_cast<int64_t>(id); }))
            return "unknown event '" + l.args[0] + "'";
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        if (!context) return "no game context";
        context->dispatcher().Dispatch(id);
        return {};
    });
    // Development: asks for screens by their UIScreenId names ("UI_SCREENS_SHOW" with that list),
    // as a screen's button would.
    Script::RegisterCommand("show-screen", 1, -1, [](Driver&, const ScriptLine& l) -> std::string {
        UIScreenIdList ids;
        // The full list is built before anything is sent, so one bad name means that no screen is
        // asked for. Names are compared with the table first, which also refuses numbers.
        for (const std::string& name : l.args) {
            const EnumInfo& screens = EnumInfoOf(UIScreenId{});
            if (std::none_of(screens.entries.begin(), screens.entries.end(), [&name](const EnumEntry& e) { return name == e.name; }))
                return "unknown screen '" + name + "'";
            ids.push_back(EnumExtensions::ToEnum<UIScreenId>(name));
        }
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        if (!context) return "no game context";
        context->dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, ids);
        return {};
    });
    Script::RegisterCommand("quit", 0, 0, [](Driver& d, const ScriptLine&) -> std::string {
        // This only makes the request and returns as a success.
        d.RequestQuit();
        return {};
    });
}

}  // namespace app
