#pragma once
// Preferences: the device's key-value store, one JSON object of string -> string kept in
// <data folder>/preferences.json. Save() writes a temporary file, flushes it and renames it over
// the old one and flushes the folder, so neither a crash nor a power loss leaves a torn file.
// A torn, foreign or oversized file found at load is logged, kept aside (preferences.json.broken,
// then .broken.2, ...; the last few are kept) and replaced by an empty store. A file that cannot
// be read or kept aside stays where it is; the run then starts empty and does not save.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    // The largest preferences file read, and the deepest nesting in it (the store is flat).
    static constexpr size_t MAX_FILE_BYTES = 8 * 1024 * 1024;
    static constexpr int MAX_DEPTH = 8;

    // The store of the run (opened by Platform::Init; an in-memory store until then).
    static Preferences& Shared();

    // Reads the store from `folder` (created when missing). Returns false when the file was
    // unreadable (then set aside, or left in place with saving off).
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
    // previous file then stays as it was. Returns false at once while saving is off.
    bool Save();
    // Whether this run keeps from saving, because the file found at Open could not be read or
    // kept aside.
    bool savingOff() const { return _savingOff; }

    const std::map<std::string, std::string, std::less<>>& All() const { return _values; }
    // The store as a JSON object text (sorted keys).
    std::string ToJson(bool pretty = false) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::string _path;
    bool _savingOff = false;
};

}  // namespace engine
