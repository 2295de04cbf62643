/*
 * Holds string pairs in a sorted map, fills it from a JSON file in Open and writes it back in
 * Save. Setters and deletes touch memory only, so a change lasts beyond the run only after a
 * successful Save. Numbers are stored as text and parsed again on each read. Open also decides
 * whether saving is allowed: a file it could neither read nor move away must not be overwritten
 * later, and _savingOff carries that decision to Save.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"

namespace engine {

namespace fs = std::filesystem;

Preferences& Preferences::Shared() {
    static Preferences shared;
    return shared;
}

bool Preferences::Open(const std::string& folder) {
    // Reopening starts from nothing: neither old values nor an earlier saving ban carry over to
    // the new folder.
    _values.clear();
    _savingOff = false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    _path = (fs::path(folder) / FILE_NAME).string();
    FileText file = ReadFile(_path, MAX_FILE_BYTES);
    // A first run has no file yet, which counts as success with an empty store.
    if (file.status == ReadStatus::Missing) return true;
    if (file.status == ReadStatus::ReadError || file.status == ReadStatus::NotRegular) {
        // Not ours to judge or move: it may be a good file this user cannot read.
        _savingOff = true;
        Log::Error("[Preferences::Open] Cannot read preferences file {0} ({1}); it stays where it is, starting empty and not saving in this run", _path, file.problem);
        return false;
    }
    try {
        // Thrown so that an oversized file takes the same keep-aside path as a damaged one.
        if (file.status == ReadStatus::TooLarge) throw std::runtime_error(file.problem);
        // Runs on the raw text, before the parser builds a tree from it.
        CheckJsonLimits(file.text, {MAX_FILE_BYTES, MAX_DEPTH});
        auto json = nlohmann::json::parse(file.text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        for (auto& [key, value] : json.items()) {
            if (!value.is_string()) throw std::runtime_error("value of '" + key + "' is not a string");
            _values[key] = value.get<std::string>();
        }
        return true;
    } catch (const std::exception& e) {
        // Entries before the bad one are already stored: with {"a":"1","b":2} the key "a" is in
        // the map when "b" throws. Clearing keeps the load all or nothing.
        _values.clear();
        std::string problem;
        if (std::optional<std::string> aside = KeepAside(_path, &problem)) {
            Log::Error("[Preferences::Open] Damaged preferences file {0} ({1}); kept aside as {2}, starting empty", _path, e.what(), *aside);
        } else {
            // Saving now would rename a new file over the damaged one, the only copy of the user's
            // data. After a successful KeepAside saving stays on.
            _savingOff = true;
            Log::Error("[Preferences::Open] Damaged preferences file {0} ({1}); it cannot be kept aside ({2}), so it stays where it is, starting empty and not saving in this run",
                       _path, e.what(), problem);
        }
        return false;
    }
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string(fallback) : it->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    try {
        // stoi throws both on text without a leading number and on overflow, so "abc" and
        // "99999999999" give the fallback; "12px" gives 12.
        return std::stoi(it->second);
    } catch (...) {
        return fallback;
    }
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    try {
        return std::stof(it->second);
    } catch (...) {
        return fallback;
    }
}

void Preferences::SetString(std::string_view key, std::string_view value) { _values[std::string(key)] = std::string(value); }
void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
void Preferences::SetFloat(std::string_view key, float value) {
    std::ostringstream s;
    // The default stream format keeps six significant digits, so 0.1f is stored as "0.1".
    s << value;
    SetString(key, s.str());
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void Preferences::DeleteAll() { _values.clear(); }

std::string Preferences::ToJson(bool pretty) const {
    // Starts as an object so that an empty store is written as {} and not null, which Open would
    // reject.
    nlohmann::json json = nlohmann::json::object();
    for (auto& [k, v] : _values) json[k] = v;
    return pretty ? json.dump(2) : json.dump();
}

bool Preferences::Save() {
    if (_path.empty()) return true;  // in-memory store
    if (_savingOff) return false;    // said once, when the file was found unreadable
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // can replace the old file in one step.
    std::string tmp = _path + ".tmp";
    std::string text = ToJson();
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error("[Preferences::Save] Cannot write {0}", tmp);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The order matters: fflush hands the buffer to the system, fsync puts it on disk, and only
    // then may the rename expose it. Each call stands before "&& ok" so it runs even after a
    // failure; otherwise the file could stay open.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(tmp, _path, ec);
    if (!ok || ec) {
        fs::remove(tmp, ec);
        Log::Error("[Preferences::Save] Writing {0} failed; the previous file is kept", _path);
        return false;
    }
    // The rename is an entry of the folder: flush it too, or a power loss can undo it.
    if (!SyncFolder(fs::path(_path).parent_path().string())) Log::Warning("[Preferences::Save] Cannot flush the folder of {0}", _path);
    return true;
}

}  // namespace engine
