#pragma once
// Resources: shipped files under data/, loaded by path. "config/rooms" is data/config/rooms.json
// (a path with an extension is taken as it is). A missing file yields none; callers decide what
// to log. Only regular files are read, up to a size limit.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A shipped text asset as read: the file found (relative to the data folder) and its text, or
// why it could not be read.
struct TextAsset {
    std::string file;     // "config/rooms.json"; empty when no file has the name
    std::string text;
    std::string problem;  // empty when `text` is the whole file
};

class Resources {
public:
    // The largest shipped text asset read.
    static constexpr size_t MAX_TEXT_BYTES = 16 * 1024 * 1024;

    // The environment variable that names the data folder (development).
    static constexpr const char* DATA_DIR_VARIABLE = "RESCUE_HOSPITAL_DATA_DIR";

    // The data folder, unless set: the folder the environment variable names, else the
    // installed data relative to the program (bin/../share/rescue-hospital), else a data/
    // beside the program or in a folder above it (a build folder has one), else one in or above
    // the working folder. The choice is logged once.
    static const std::string& DataRoot();
    static void SetDataRoot(const std::string& root);
    // True when the folder holds the game's data (it has a config/ folder).
    static bool HoldsData(const std::string& folder);
    // The text of a shipped text asset, or none.
    static std::optional<std::string> LoadText(std::string_view path);
    // The text asset of this path, at most `maxBytes` long; a file that is no regular file or
    // is longer is not read and says why.
    static TextAsset ReadText(std::string_view path, size_t maxBytes = MAX_TEXT_BYTES);
    // The full file path of a shipped file with this exact relative path, or none.
    static std::optional<std::string> Locate(std::string_view relativePath);
};

}  // namespace engine
