#include "engine/platform/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string g_root;

std::string FindRoot() {
    std::vector<fs::path> starts;
    if (char* base = SDL_GetBasePath()) {
        starts.emplace_back(base);
        SDL_free(base);
    }
    std::error_code ec;
    starts.push_back(fs::current_path(ec));
    for (auto start : starts) {
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            if (fs::is_directory(p / "data" / "config", ec)) return (p / "data").string();
            if (p == p.parent_path()) break;
        }
    }
#ifdef RH_SOURCE_DATA_DIR
    if (fs::is_directory(fs::path(RH_SOURCE_DATA_DIR) / "config", ec)) return RH_SOURCE_DATA_DIR;
#endif
    return "data";
}
}  // namespace

const std::string& Resources::DataRoot() {
    if (g_root.empty()) g_root = FindRoot();
    return g_root;
}

void Resources::SetDataRoot(const std::string& root) { g_root = root; }

std::optional<std::string> Resources::Locate(std::string_view relativePath) {
    fs::path p = fs::path(DataRoot()) / std::string(relativePath);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p.string();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::string rel(path);
    std::optional<std::string> file;
    if (fs::path(rel).has_extension()) file = Locate(rel);
    if (!file) file = Locate(rel + ".json");
    if (!file) file = Locate(rel + ".txt");
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace engine
