#pragma once
// Where the promotion archive comes from: the promotion server's TLS base address and the app's
// code on it are settings, read from the shipped "config/cross_promotion.json"; a file of the same
// name in the persistent data folder overrides them (a local test server). Only https addresses
// are taken.

#include <string>

namespace Quillmoss::CrossPromotionPopup {

struct PromotionSettings {
    std::string serverBaseUrl;  // "https://host:port/", ending with "/"
    std::string appCode;
    std::string caFile;         // certificates to trust instead of the system's (tests); "" for the system's
    float noProgressTimeout = 30;  // seconds without a received byte before a download ends as an error

    bool IsSet() const { return !serverBaseUrl.empty() && !appCode.empty(); }
    // Reads the shipped settings and the override in `persistentDataFolder`; bad values are
    // logged and left unset.
    static PromotionSettings Load(const std::string& persistentDataFolder);
    // Settings from a JSON text; false (and `problem`) when it is not a settings object.
    static bool Parse(const std::string& text, PromotionSettings& settings, std::string& problem);
};

class DownloadURL {
public:
    static constexpr const char* STORE_CODE = "gps";
    // base + "cross-promo-popup/{app}/gps/Data.zip"; "" when the settings are not set.
    static std::string GetDownloadURL(const PromotionSettings& settings);
};

}  // namespace Quillmoss::CrossPromotionPopup
