#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

Preferences& Preferences::Shared() {
    static Preferences shared;
    return shared;
}

bool Preferences::Open(const std::string& folder) {
    _values.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    _path = (fs::path(folder) / FILE_NAME).string();
    if (!fs::exists(_path)) return true;
    std::ifstream in(_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto json = nlohmann::json::parse(text.str());
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        for (auto& [key, value] : json.items()) {
            if (!value.is_string()) throw std::runtime_error("value of '" + key + "' is not a string");
            _values[key] = value.get<std::string>();
        }
        return true;
    } catch (const std::exception& e) {
        _values.clear();
        std::string aside = _path + ".broken";
        fs::rename(_path, aside, ec);
        Log::Error("[Preferences::Open] Unreadable preferences file {0} ({1}); kept aside as {2}, starting empty", _path, e.what(), aside);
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
    s << value;
    SetString(key, s.str());
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void Preferences::DeleteAll() { _values.clear(); }

std::string Preferences::ToJson(bool pretty) const {
    nlohmann::json json = nlohmann::json::object();
    for (auto& [k, v] : _values) json[k] = v;
    return pretty ? json.dump(2) : json.dump();
}

bool Preferences::Save() {
    if (_path.empty()) return true;  // in-memory store
    std::string tmp = _path + ".tmp";
    std::string text = ToJson();
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error("[Preferences::Save] Cannot write {0}", tmp);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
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
    return true;
}

}  // namespace engine
