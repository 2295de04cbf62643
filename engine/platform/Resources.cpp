/*
 * Finds the folder of shipped data and resolves relative paths beneath it. Locate and ReadText
 * both start from DataRoot, which searches on first use and keeps the answer in g_root;
 * SetDataRoot replaces that answer, and an empty one brings on a new search. LoadText reduces a
 * ReadText result to its text or nothing. The file system queries here take an error code, so a
 * folder that cannot be examined counts as absent instead of throwing.
 */
#include "engine/platform/Resources.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string g_root;

bool IsDataFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "config", ec);
}

std::string FindRoot() {
    if (const char* env = std::getenv(Resources::DATA_DIR_VARIABLE); env && *env) {
        if (IsDataFolder(env)) {
            Log::Info("[Resources] Data from {0} ({1})", env, Resources::DATA_DIR_VARIABLE);
            return env;
        }
        Log::Error("[Resources] {0}={1} holds no game data (no config/ folder); looking for the shipped data", Resources::DATA_DIR_VARIABLE, env);
    }
    std::vector<fs::path> starts;
    if (char* base = SDL_GetBasePath()) {
        fs::path program(base);
        SDL_free(base);
#ifdef RH_INSTALLED_DATA_DIR
        // With a program in /opt/bin/ and "../share/x", normalizing gives /opt/share/x.
        fs::path installed = (program / RH_INSTALLED_DATA_DIR).lexically_normal();
        if (IsDataFolder(installed)) {
            Log::Info("[Resources] Data from {0}", installed.string());
            return installed.string();
        }
#endif
        starts.push_back(program);
    }
    std::error_code ec;
    starts.push_back(fs::current_path(ec));
    for (const fs::path& start : starts) {
        // The root folder is its own parent, so the check at the end of the body stops the climb
        // there.
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            if (IsDataFolder(p / "data")) {
                Log::Info("[Resources] Data from {0}", (p / "data").string());
                return (p / "data").string();
            }
            if (p == p.parent_path()) break;
        }
    }
    Log::Error("[Resources] No game data found beside the program, above it or above the working folder; set {0}", Resources::DATA_DIR_VARIABLE);
    // Not empty, so DataRoot keeps it and neither the search nor the error is repeated.
    return "data";
}
}  // namespace

bool Resources::HoldsData(const std::string& folder) { return !folder.empty() && IsDataFolder(folder); }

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

TextAsset Resources::ReadText(std::string_view path, size_t maxBytes) {
    std::string rel(path);
    std::vector<std::string> names;
    // A name with a dot is tried as given first, then extended: "rooms.v2", "rooms.v2.json",
    // "rooms.v2.txt".
    if (fs::path(rel).has_extension()) names.push_back(rel);
    names.push_back(rel + ".json");
    names.push_back(rel + ".txt");
    TextAsset asset;
    std::error_code ec;
    for (const std::string& name : names) {
        fs::path p = fs::path(DataRoot()) / name;
        if (!fs::exists(p, ec)) continue;
        // The first name that exists decides: an unreadable .json is reported, not passed over for
        // a .txt.
        asset.file = name;
        FileText file = ReadFile(p.string(), maxBytes);
        if (file.status == ReadStatus::Ok) asset.text = std::move(file.text);
        else asset.problem = std::move(file.problem);
        return asset;
    }
    asset.problem = "no such file";
    return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    TextAsset asset = ReadText(path);
    // Judged by the problem, not the text, so an empty file that was read yields an empty string.
    if (!asset.problem.empty()) return std::nullopt;
    return std::move(asset.text);
}

}  // namespace engine
