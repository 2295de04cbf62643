#include "game/core/StorageService.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

std::optional<std::string> StorageService::Load(std::string_view id) const {
    std::string key = IdToKey(id);
    engine::Preferences& preferences = engine::Preferences::Shared();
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

std::string StorageService::IdToKey(std::string_view id) const {
    return engine::FormatMessage(KEY_FORMAT_STRING, {engine::MakeLogArg(id)});
}
