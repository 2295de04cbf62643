/*
 * Stores texts in the shared preferences under keys built by IdToKey. Save writes and flushes at
 * once, while KeepAside only sets its numbered side copy and leaves the flush to a later Save.
 */
#include "game/core/StorageService.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

std::optional<std::string> StorageService::Load(std::string_view id) const {
    std::string key = IdToKey(id);
    engine::Preferences& preferences = engine::Preferences::Shared();
    // Asking for the key first tells a missing record from one stored as an empty text.
    if (!preferences.HasKey(key)) return std::nullopt;
    engine::Log::Info("[StorageService::Load] Loading data for key = {0}", key);
    return preferences.GetString(key);
}

void StorageService::Save(std::string_view id, std::string_view data) {
    std::string key = IdToKey(id);
    engine::Log::Info("[StorageService::Save] Saving data with key = {0}", key);
    engine::Preferences& preferences = engine::Preferences::Shared();
    preferences.SetString(key, data);
    preferences.Save();
}

std::string StorageService::KeepUnreadable(std::string_view id, std::string_view data) { return KeepAside(id, "unreadable", data); }

std::string StorageService::KeepReplaced(std::string_view id, std::string_view data) { return KeepAside(id, "replaced", data); }

std::string StorageService::KeepAside(std::string_view id, std::string_view kind, std::string_view data) {
    engine::Preferences& preferences = engine::Preferences::Shared();
    const std::string prefix = IdToKey(id) + "." + std::string(kind) + ".";
    // Matches are gathered here and deleted after the loop, so the preferences are not changed
    // while All() is being walked.
    std::vector<std::pair<long, std::string>> kept;
    long highest = 0;
    for (const auto& [key, value] : preferences.All()) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        long number = std::strtol(key.c_str() + prefix.size(), nullptr, 10);
        kept.emplace_back(number, key);
        highest = std::max(highest, number);
    }
    std::string key = prefix + std::to_string(highest + 1);
    preferences.SetString(key, data);
    // Numbers keep rising and the lowest drop out: with 1, 2 and 3 kept, the new copy is 4 and the
    // limit is 4 - 3 = 1, so 1 goes and 2, 3 and 4 stay.
    for (const auto& [number, old] : kept)
        if (number <= highest + 1 - KEPT_UNREADABLE_MAX) preferences.DeleteKey(old);
    return key;
}

std::string StorageService::IdToKey(std::string_view id) const {
    return engine::FormatMessage(KEY_FORMAT_STRING, {engine::MakeLogArg(id)});
}
