#pragma once
// The promotion popup of the home screen: counts the starts of its scene, refreshes the
// downloaded content about once a day and, from the third start on, shows installed content
// once per version (ETag), in the page of the player's language when there is one.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/frontend/promo/DataService.h"

namespace Quillmoss::CrossPromotionPopup {

class ContentView;

class CrossPromotionPopup : public engine::Component {
public:
    static constexpr const char* DATA_KEY_LAST_ETAG_SHOWN = "Quillmoss.CrossPromotionPopup.LastEtagShown";
    static constexpr const char* DATA_KEY_LAST_DATE_DATA_REFRESHED = "Quillmoss.CrossPromotionPopup.LastDateDataRefreshed";
    static constexpr const char* DATA_KEY_AMOUNT_SESSIONS = "Quillmoss.CrossPromotionPopup.AmountSessions";
    static constexpr int AMOUNT_SESSIONS_MIN = 3;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    ContentView* view = nullptr;

    void Awake() override;
    void Start() override;
    const char* TypeName() const override { return "CrossPromotionPopup"; }
    std::string DebugText() const override;

    void SetLanguage(const std::string& code) { _languageCode = code; }
    void RefreshData();
    void ShowPopup();

    const std::string& lastEtagShown() const { return _lastEtagShown; }
    std::chrono::system_clock::time_point lastDateDataRefreshed() const { return _lastDateDataRefreshed; }
    int amountSessions() const { return _amountSessions; }
    const std::string& languageCode() const { return _languageCode; }

    // The one service of the run, made by the first popup; tests replace or forget it.
    static std::shared_ptr<DataService> SharedDataService();
    static void SetSharedDataService(std::shared_ptr<DataService> service);
    // The UTC clock (tests set their own; none restores the system's).
    static void SetClock(Clock clock);
    static std::chrono::system_clock::time_point Now();

    // The stored form of a refresh date ("2027-01-04T21:57:51Z") and its lenient reading, which
    // also takes "1/4/2027 9:57:51 PM"; none for text that is not a date.
    static std::string FormatDate(std::chrono::system_clock::time_point time);
    static std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text);

private:
    void LoadData();
    void SaveData();
    std::string LogDate() const;

    std::string _lastEtagShown;
    std::chrono::system_clock::time_point _lastDateDataRefreshed;
    int _amountSessions = 0;
    std::string _languageCode;
};

}  // namespace Quillmoss::CrossPromotionPopup
