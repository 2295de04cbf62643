/*
 * Decides when the promotion page appears and which file it loads. Awake restores the saved values
 * and, in the first popup of a run, builds the service that later popups share; Start counts the
 * session, may begin a refresh, and shows installed content whose ETag differs from the last one
 * shown. Awake has to run before Start, which relies on the loaded count and date. The refresh
 * ends in its own time and stores its date through a callback, apart from the values SaveData
 * writes.
 */
#include "game/frontend/promo/CrossPromotionPopup.h"

#include <charconv>
#include <climits>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/frontend/promo/ArchiveExtractor.h"
#include "game/frontend/promo/ContentView.h"

namespace Quillmoss::CrossPromotionPopup {

namespace {

using SystemClock = std::chrono::system_clock;

std::shared_ptr<DataService>& Shared() {
    static std::shared_ptr<DataService> service;
    return service;
}

CrossPromotionPopup::Clock& ClockHook() {
    static CrossPromotionPopup::Clock clock;
    return clock;
}

std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12" gives 12, while "", "12x", "-1" and a value beyond
    // int give none.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Only a code like "sv" or "pt-BR" becomes part of a file name.
bool IsLanguageCode(const std::string& code) {
    // With no dot or slash allowed, the code cannot lead the file name into another folder.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

std::shared_ptr<DataService> CrossPromotionPopup::SharedDataService() { return Shared(); }
void CrossPromotionPopup::SetSharedDataService(std::shared_ptr<DataService> service) { Shared() = std::move(service); }
void CrossPromotionPopup::SetClock(Clock clock) { ClockHook() = std::move(clock); }
SystemClock::time_point CrossPromotionPopup::Now() { return ClockHook() ? ClockHook()() : SystemClock::now(); }

std::string CrossPromotionPopup::FormatDate(SystemClock::time_point time) {
    std::time_t t = SystemClock::to_time_t(time);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::optional<SystemClock::time_point> CrossPromotionPopup::ParseDate(const std::string& text) {
    if (text.size() > 64) return std::nullopt;
    // A format must use up the text, but for a "Z" or " UTC" ending. "2027-01-04T21:57:51Z" fits
    // the first and leaves "Z"; "1/4/2027 9:57:51 PM" fails the two that begin with the year and
    // fits the third.
    for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S", "%Y-%m-%d"}) {
        std::tm tm{};
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        in >> std::get_time(&tm, format);
        if (in.fail()) continue;
        std::string rest;
        std::getline(in, rest);
        if (!rest.empty() && rest != "Z" && rest != " UTC") continue;
        if (tm.tm_year < 70 || tm.tm_year > 1100) continue;
        // timegm reads the fields as UTC, matching gmtime_r in FormatDate; mktime would shift the
        // date by the local time zone.
        std::time_t t = timegm(&tm);
        if (t == static_cast<std::time_t>(-1)) continue;
        return SystemClock::from_time_t(t);
    }
    return std::nullopt;
}

void CrossPromotionPopup::Awake() {
    // Two days back passes the 24-hour test in Start, so a run with no readable saved date
    // refreshes at once. It must precede LoadData, which replaces it only with a date it accepts.
    _lastDateDataRefreshed = Now() - std::chrono::hours(48);
    LoadData();
    const std::string& folder = engine::Platform::DataFolder();
    // Without a data folder (a run that set none up) there is nowhere to keep content: the
    // popup stays off rather than writing beside the working folder or at the file system's root.
    if (!Shared() && folder.empty()) {
        engine::Log::Info("[CrossPromotionPopup::Awake] No persistent data folder; no promotion content this run");
        return;
    }
    if (!Shared()) {
        auto verifier = std::make_shared<CrossPromoPopupDataVerifier>();
        auto executor = MainThreadExecutor::GetNewInstance(*object());
        auto service = std::make_shared<DataService>(folder, PromotionSettings::Load(folder), verifier, executor);
        // SetUp comes before sharing, so Start finds the installed ETag already read.
        service->SetUp();
        Shared() = service;
    }
}

void CrossPromotionPopup::LoadData() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    std::string damaged;
    if (prefs.HasKey(DATA_KEY_LAST_ETAG_SHOWN)) {
        std::string etag = prefs.GetString(DATA_KEY_LAST_ETAG_SHOWN);
        if (etag.size() <= MAX_ETAG_LENGTH) _lastEtagShown = etag;
        else damaged += std::string(" ") + DATA_KEY_LAST_ETAG_SHOWN;
    }
    if (prefs.HasKey(DATA_KEY_LAST_DATE_DATA_REFRESHED)) {
        auto date = ParseDate(prefs.GetString(DATA_KEY_LAST_DATE_DATA_REFRESHED));
        // A date more than a day ahead would hold back every refresh until then.
        if (date && *date <= Now() + std::chrono::hours(24)) _lastDateDataRefreshed = *date;
        else damaged += std::string(" ") + DATA_KEY_LAST_DATE_DATA_REFRESHED;
    }
    if (prefs.HasKey(DATA_KEY_AMOUNT_SESSIONS)) {
        if (auto count = ParseCount(prefs.GetString(DATA_KEY_AMOUNT_SESSIONS))) _amountSessions = *count;
        else damaged += std::string(" ") + DATA_KEY_AMOUNT_SESSIONS;
    }
    if (!damaged.empty()) engine::Log::Warning("[CrossPromotionPopup::LoadData] Unreadable values, using the defaults for:{0}", damaged);
    engine::Log::Info("CrossPromotionPopup::LoadData] Loaded data _lastEtagShown={0} _lastDateDataRefreshed={1} _amountSessions={2}",
                      _lastEtagShown, LogDate(), _amountSessions);
}

void CrossPromotionPopup::SaveData() {
    engine::Log::Info("CrossPromotionPopup::SaveData] Saving data _lastEtagShown={0} _lastDateDataRefreshed={1} _amountSessions={2}",
                      _lastEtagShown, LogDate(), _amountSessions);
    engine::Preferences& prefs = engine::Preferences::Shared();
    // The refresh date is not written here: the callback in RefreshData stores a newer one, which
    // this popup's copy from Awake would overwrite.
    prefs.SetString(DATA_KEY_LAST_ETAG_SHOWN, _lastEtagShown);
    prefs.SetInt(DATA_KEY_AMOUNT_SESSIONS, _amountSessions);
    prefs.Save();
}

std::string CrossPromotionPopup::LogDate() const { return FormatDate(_lastDateDataRefreshed); }

void CrossPromotionPopup::Start() {
    // Stops at INT_MAX, since going past it is undefined for a signed int.
    if (_amountSessions < INT_MAX) ++_amountSessions;
    SaveData();
    if (Now() - _lastDateDataRefreshed > std::chrono::hours(24)) RefreshData();
    std::shared_ptr<DataService> service = Shared();
    // With AMOUNT_SESSIONS_MIN at 3 the count must exceed 2, so the third start is the first to
    // show anything. A download begun just above is unpacked on another thread and normally
    // reaches a later start.
    if (service && _amountSessions > AMOUNT_SESSIONS_MIN - 1 && service->GetDataAvailable() && service->currentETag != _lastEtagShown)
        ShowPopup();
}

void CrossPromotionPopup::RefreshData() {
    std::shared_ptr<DataService> service = Shared();
    if (!service) return;
    // The service outlives the popup's scene: the end of a refresh stores its date directly.
    service->RefreshData(
        [] {
            // Runs also when the refresh gives up after its last retry or has no server, so a
            // failure too holds the next attempt back for a day. If a refresh is already running,
            // the service drops this callback.
            engine::Preferences& prefs = engine::Preferences::Shared();
            prefs.SetString(DATA_KEY_LAST_DATE_DATA_REFRESHED, FormatDate(Now()));
            prefs.Save();
        },
        true);
}

void CrossPromotionPopup::ShowPopup() {
    std::shared_ptr<DataService> service = Shared();
    if (!service) return;
    // Recorded here and saved at the end, so later starts skip this version until another ETag is
    // installed.
    _lastEtagShown = service->currentETag;
    const ContentStore& store = service->store();
    std::string page = ContentStore::RelativeContentPath() + "/index.html";
    if (IsLanguageCode(_languageCode)) {
        std::error_code ec;
        // "sv" looks for index.sv.html beside index.html; if that is not a regular file, the
        // default page stays.
        std::string local = store.finalDirectory() + "/index." + _languageCode + ".html";
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(local, ec)))
            page = ContentStore::RelativeContentPath() + "/index." + _languageCode + ".html";
    }
    std::string url = "file://" + store.persistentDataFolder() + "/" + page;
    if (view) {
        if (view->contentRoot.empty()) view->contentRoot = store.finalDirectory();
        view->language = _languageCode;
        view->DisplayContentFromURL(url);
    }
    SaveData();
}

std::string CrossPromotionPopup::DebugText() const {
    return "sessions=" + std::to_string(_amountSessions) + " lastEtagShown=" + _lastEtagShown + " language=" + _languageCode;
}

}  // namespace Quillmoss::CrossPromotionPopup
