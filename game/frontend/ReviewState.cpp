/*
 * Keeps the count of app starts and the last version rated as texts in the device preferences, and
 * decides from them whether to ask for a rating. Nothing is cached apart from the running version,
 * so each getter reads the preferences again and each setter writes them out at once.
 */
#include "game/frontend/ReviewState.h"

#include <charconv>
#include <climits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

#ifndef RH_APP_VERSION
#error "RH_APP_VERSION is set by the build from the project's version"
#endif

namespace {

std::string& RunningVersion() {
    static std::string version = RH_APP_VERSION;
    return version;
}

// The stored text of `key`, logged as read when it exists.
std::optional<std::string> Load(const std::string& key) {
    engine::Preferences& prefs = engine::Preferences::Shared();
    // A missing key gives nullopt, which lets callers tell "never stored" from a stored text.
    if (!prefs.HasKey(key)) return std::nullopt;
    engine::Log::Info("[StorageService::Load] Loading data for key = {0}", key);
    return prefs.GetString(key);
}

void Save(const std::string& key, const std::string& value) {
    engine::Log::Info("[StorageService::Save] Saving data with key = {0}", key);
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetString(key, value);
    prefs.Save();
}

}  // namespace

std::string ReviewState::Key(const char* name) { return engine::FormatMessage(KEY_FORMAT_STRING, {engine::MakeLogArg(std::string_view(name))}); }

int ReviewState::sessions() {
    std::string key = Key(SESSIONS);
    std::optional<std::string> text = Load(key);
    if (!text) return 0;
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number: "3x" stops before the end, "99999999999" overflows an int
    // and "-1" is negative, so all three read as 0.
    if (error != std::errc() || end != text->data() + text->size() || value < 0) {
        engine::Log::Warning("[ReviewState::sessions] Stored value of {0} is not a count ({1}); reading 0", key, *text);
        return 0;
    }
    return value;
}

// Negative counts are stored as 0, so sessions() does not reject what was written here.
void ReviewState::SetSessions(int value) { Save(Key(SESSIONS), std::to_string(value < 0 ? 0 : value)); }

std::string ReviewState::appVersionReviewed() {
    std::optional<std::string> text = Load(Key(APP_VERSION_REVIEWED));
    return text ? *text : NOT_REVIEWED;
}

void ReviewState::SetAppVersionReviewed(const std::string& value) { Save(Key(APP_VERSION_REVIEWED), value); }

void ReviewState::CountSession() {
    int count = sessions();
    // At INT_MAX the count stays put, as adding one would overflow.
    if (count < INT_MAX) SetSessions(count + 1);
}

// One start is too few; at two, the default "-1" differs from a version such as "1.2", so it asks.
// Once "1.2" is recorded it stops until the version text changes, by plain inequality and not by
// order.
bool ReviewState::ShouldReview() { return sessions() >= 2 && appVersionReviewed() != appVersion(); }

bool ReviewState::RateThisApp(const std::string& storePage) {
    // The version is recorded only after the page has opened, so a failed attempt leaves the
    // parent due to be asked again.
    if (!engine::Platform::OpenURL(storePage)) return false;
    SetAppVersionReviewed(appVersion());
    return true;
}

const std::string& ReviewState::appVersion() { return RunningVersion(); }

void ReviewState::SetAppVersion(const std::string& version) { RunningVersion() = version; }
