#pragma once
// Resources: shipped files under data/, loaded by path. "config/rooms" is data/config/rooms.json
// (a path with an extension is taken as it is). A missing file yields none; callers decide what
// to log.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The data folder: found next to the executable, in a folder above it or above the working
    // folder, else the data of the source tree the program was built from; unless set.
    static const std::string& DataRoot();
    static void SetDataRoot(const std::string& root);
    // The text of a shipped text asset, or none.
    static std::optional<std::string> LoadText(std::string_view path);
    // The full file path of a shipped file with this exact relative path, or none.
    static std::optional<std::string> Locate(std::string_view relativePath);
};

}  // namespace engine
