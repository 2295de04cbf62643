#pragma once
// Driver scripts: one command a line, '#' starts a comment, blank lines are skipped; a leading
// UTF-8 byte-order mark is ignored.
// Commands are registered by name with a handler that acts on the driver (stepping frames,
// injecting input, checking expectations). Unknown commands fail the parse.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

class Driver;

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  // split on blanks
    std::string rest;               // everything after the command, trimmed
};

// A handler returns an empty text on success, or the failure message.
using ScriptHandler = std::function<std::string(Driver&, const ScriptLine&)>;

class Script {
public:
    // The longest run one command may ask for: an hour of game time (`wait`), or an hour of
    // frames at 60 per second (`frames`).
    static constexpr int MAX_SECONDS = 3600;
    static constexpr int MAX_FRAMES = 216000;
    // How long load-scene waits for its scene to activate.
    static constexpr double LOAD_SCENE_SECONDS = 10;
    // The largest script file read.
    static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;
    // Registers a command taking between `minArgs` and `maxArgs` arguments (-1: any number).
    static void RegisterCommand(const std::string& name, int minArgs, int maxArgs, ScriptHandler handler);
    static bool HasCommand(const std::string& name);
    // Parses a whole script; on the first bad line returns none and sets `error` to
    // "FILE:LINE: message".
    static std::optional<std::vector<ScriptLine>> Parse(const std::string& text, const std::string& fileName, std::string& error);
    // Runs one line through its handler.
    static std::string Execute(Driver& driver, const ScriptLine& line);
};

// Registers the built-in commands: wait, frames, wait-log (frames until a new line holds a text), wait-object (frames until an object is active), load-scene (additively, waiting for it), expect-scene, expect-log, dump-tree, dump-prefs, quit.
void RegisterCoreCommands();

}  // namespace app
