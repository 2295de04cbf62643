#pragma once
// Preferences: the device's key-value store, one JSON object of string -> string kept in
// <data folder>/preferences.json. Save() writes a temporary file, flushes it and renames it over
// the old one, so a crash never leaves a torn file. A torn or foreign file found at load is
// logged, kept aside as preferences.json.broken and replaced by an empty store.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    // The store of the run (opened by Platform::Init; an in-memory store until then).
    static Preferences& Shared();

    // Reads the store from `folder` (created when missing). Returns false when the file was
    // unreadable and had to be set aside.
    bool Open(const std::string& folder);
    const std::string& path() const { return _path; }

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the whole store and flushes it to disk. Returns false (and logs) on failure; the
    // previous file then stays as it was.
    bool Save();

    const std::map<std::string, std::string, std::less<>>& All() const { return _values; }
    // The store as a JSON object text (sorted keys).
    std::string ToJson(bool pretty = false) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::string _path;
};

}  // namespace engine
