/*
 * Finds the data folder once, remembers it in g_root, and resolves relative asset paths against
 * it. Locate wants the exact name, while ReadText also tries extensions and reports why a read
 * failed; LoadText reduces that result to text or none.
 */
#include "engine/platform/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/platform/Files.h"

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
        // Climbs from each start towards the root: "/opt/game/bin/" is tried as itself, then
        // "/opt/game/bin", "/opt/game" and so on. A folder counts only if it holds data/config.
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            if (fs::is_directory(p / "data" / "config", ec)) return (p / "data").string();
            // The root is its own parent, so without this test the climb would not end.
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
    // An empty g_root means not searched yet, so setting an empty root brings the search back.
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

TextAsset Resources::ReadText(std::string_view path, size_t maxBytes) {
    std::string rel(path);
    std::vector<std::string> names;
    // "config/rooms" tries rooms.json, then rooms.txt; a name with an extension is tried as given
    // first.
    if (fs::path(rel).has_extension()) names.push_back(rel);
    names.push_back(rel + ".json");
    names.push_back(rel + ".txt");
    TextAsset asset;
    std::error_code ec;
    for (const std::string& name : names) {
        fs::path p = fs::path(DataRoot()) / name;
        if (!fs::exists(p, ec)) continue;
        asset.file = name;
        FileText file = ReadFile(p.string(), maxBytes);
        if (file.status == ReadStatus::Ok) asset.text = std::move(file.text);
        else asset.problem = std::move(file.problem);
        // The first name that exists settles the answer: if the .json cannot be read, its problem
        // is reported and the .txt is not tried.
        return asset;
    }
    asset.problem = "no such file";
    return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    TextAsset asset = ReadText(path);
    if (!asset.problem.empty()) return std::nullopt;
    return std::move(asset.text);
}

}  // namespace engine
