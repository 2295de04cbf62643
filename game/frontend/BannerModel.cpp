/*
 * Converts the banner record to JSON text and back and keeps that text in the shared preferences.
 * Load() resets the model before it reads, so a missing or rejected record leaves the defaults.
 */
#include "game/frontend/BannerModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

void BannerModel::Load() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    *this = BannerModel();
    if (!prefs.HasKey(KEY)) return;
    engine::Log::Info("[BannerModel::Load] Loading data for key = {0}", KEY);
    std::string text = prefs.GetString(KEY);
    if (!FromJson(text)) engine::Log::Warning("[BannerModel::Load] Stored value of {0} is not a banner record; starting from the defaults", KEY);
}

void BannerModel::Save() const {
    engine::Log::Info("[BannerModel::Save] Saving data with key = {0}", KEY);
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetString(KEY, ToJson());
    prefs.Save();
}

std::string BannerModel::ToJson() const {
    return nlohmann::json{{"bannerAt", bannerAt}, {"homeScreenVisits", homeScreenVisits}, {"showBanner", showBanner}, {"bannerIndex", bannerIndex}}
        .dump();
}

bool BannerModel::FromJson(const std::string& text) {
    // The final false turns parse exceptions off; malformed text then gives a discarded value,
    // which fails the object test below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    // Read into a fresh record and copied over at the end, so a bad field halfway through leaves
    // the model untouched. An absent key takes its default, not the model's current value.
    BannerModel read;
    for (auto [name, field] : {std::pair{"bannerAt", &read.bannerAt}, {"homeScreenVisits", &read.homeScreenVisits}, {"bannerIndex", &read.bannerIndex}}) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        if (!it->is_number_integer()) return false;
        long long value = it->get<long long>();
        // Checked before the cast, so the value fits an int and the visit counter has room to
        // grow. A single count of 1,000,000,001 rejects the whole record.
        if (value < 0 || value > 1'000'000'000) return false;
        *field = static_cast<int>(value);
    }
    if (auto it = j.find("showBanner"); it != j.end()) {
        if (!it->is_boolean()) return false;
        read.showBanner = it->get<bool>();
    }
    *this = read;
    return true;
}
