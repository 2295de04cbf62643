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
    // Keeps `data`, a stored text of `id` that could not be read, under a side key of its own
    // ("BRX_user_state.unreadable.1", ".2", ...; the newest KEPT_UNREADABLE_MAX stay) for a later
    // version to recover, and returns that key. It is written with the next save.
    std::string KeepUnreadable(std::string_view id, std::string_view data);
    // Keeps `data`, a stored text of `id` about to be replaced on purpose (a reset), the same way
    // under "BRX_user_state.replaced.1", ".2", ...
    std::string KeepReplaced(std::string_view id, std::string_view data);

    static constexpr int KEPT_UNREADABLE_MAX = 3;

private:
    // Keeps `data` under "{key of id}.{kind}.{n}" with n one above the highest kept; the newest
    // KEPT_UNREADABLE_MAX of that kind stay.
    std::string KeepAside(std::string_view id, std::string_view kind, std::string_view data);

    static constexpr const char* KEY_FORMAT_STRING = "BRX_{0}";
};
