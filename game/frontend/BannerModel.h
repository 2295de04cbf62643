#pragma once
// BannerModel: when the home-screen banner shows, kept as JSON text under "BANNER" in the
// device preferences. A stored value that is not JSON, has fields of the wrong type or negative
// counts reads as the defaults, with one warning; nothing else of the preferences changes.

#include <string>

class BannerModel {
public:
    // The preferences key (not part of the JSON).
    static constexpr const char* KEY = "BANNER";

    // The home-screen visit at which the banner was last shown.
    int bannerAt = 0;
    int homeScreenVisits = 0;
    // The banner is up and stays up on the next visit.
    bool showBanner = false;
    // Which banner design is next.
    int bannerIndex = 0;

    void Load();
    void Save() const;
    std::string ToJson() const;
    // Reads `text`; false (the model unchanged) when it is not a banner record.
    bool FromJson(const std::string& text);
};
