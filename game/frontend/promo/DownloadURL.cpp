/*
 * Reads the promotion settings from JSON and builds the archive's address from them. Load runs
 * Parse over the shipped text and then over the local file, both into one settings object, so
 * later values replace earlier ones. Parse gathers its complaints in one text, which Load logs.
 * GetDownloadURL gives an address only when both the base and the code are set.
 */
#include "game/frontend/promo/DownloadURL.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace Quillmoss::CrossPromotionPopup {

namespace {

constexpr const char* SETTINGS_FILE = "cross_promotion.json";
constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;

// The code becomes one path segment of the address, so separators are refused, and so are "." and
// "..", which would change the path.
bool IsSafeCode(const std::string& code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-')) return false;
    return code != "." && code != "..";
}

bool IsHttpsBase(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.back() != '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '?' || c == '#' || c == '\\') return false;
    return true;
}

}  // namespace

bool PromotionSettings::Parse(const std::string& text, PromotionSettings& settings, std::string& problem) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    auto text_of = [&](const char* key, std::string& into) {
        if (!json.contains(key)) return;
        if (!json[key].is_string()) {
            problem += std::string(key) + " is not a text; ";
            return;
        }
        into = json[key].get<std::string>();
    };
    text_of("serverBaseUrl", settings.serverBaseUrl);
    text_of("appCode", settings.appCode);
    text_of("caFile", settings.caFile);
    if (json.contains("noProgressTimeout") && json["noProgressTimeout"].is_number()) {
        float seconds = json["noProgressTimeout"].get<float>();
        if (seconds >= 1 && seconds <= 30) settings.noProgressTimeout = seconds;
        else problem += "noProgressTimeout must lie in 1..30 s; ";
    }
    if (!settings.serverBaseUrl.empty() && !IsHttpsBase(settings.serverBaseUrl)) {
        problem += "serverBaseUrl must be an https address ending with /; ";
        settings.serverBaseUrl.clear();
    }
    // A refused code or base address is cleared even if it replaced a good value from an earlier
    // Parse, whereas a refused timeout leaves the former number in place.
    if (!settings.appCode.empty() && !IsSafeCode(settings.appCode)) {
        problem += "appCode may hold only letters, digits, '.', '_' and '-'; ";
        settings.appCode.clear();
    }
    // Single bad values still return true; they show only in `problem`.
    return true;
}

PromotionSettings PromotionSettings::Load(const std::string& persistentDataFolder) {
    PromotionSettings settings;
    auto apply = [&](const std::string& where, const std::string& text) {
        std::string problem;
        if (!Parse(text, settings, problem) || !problem.empty())
            engine::Log::Warning("[DownloadURL::LoadSettings] Settings in {0}: {1}", where, problem);
    };
    if (auto shipped = engine::Resources::LoadText(std::string("config/") + SETTINGS_FILE)) apply("config/cross_promotion.json", *shipped);
    std::string local = persistentDataFolder + "/" + SETTINGS_FILE;
    engine::FileText file = engine::ReadFile(local, MAX_SETTINGS_BYTES);
    if (file.status == engine::ReadStatus::Ok) apply(local, file.text);
    return settings;
}

std::string DownloadURL::GetDownloadURL(const PromotionSettings& settings) {
    if (!settings.IsSet()) return "";
    // No slash is added after the base, because Parse takes only a base that ends with one.
    return settings.serverBaseUrl + "cross-promo-popup/" + settings.appCode + "/" + STORE_CODE + "/Data.zip";
}

}  // namespace Quillmoss::CrossPromotionPopup
