#pragma once
// StorageService: the thin key-value layer over the device preferences. A record id becomes the
// key "BRX_{id}"; every save is flushed to persistent storage at once.

#include <optional>
#include <string>
#include <string_view>

class StorageService {
public:
    // The stored text of `id`; none (without a log line) when nothing is stored under it.
    std::optional<std::string> Load(std::string_view id) const;
    // Stores `data` under `id` and flushes the preferences.
    void Save(std::string_view id, std::string_view data);
    // The preferences key of a record id.
    std::string IdToKey(std::string_view id) const;

private:
    static constexpr const char* KEY_FORMAT_STRING = "BRX_{0}";
};
