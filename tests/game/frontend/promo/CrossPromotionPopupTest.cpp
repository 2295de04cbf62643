// The popup's bookkeeping: the start count, the show rule from the third start, once per ETag,
// the page by language, the daily refresh and damaged preferences.
#include <thread>

#include "PromoFixture.h"
#include "engine/platform/Preferences.h"

namespace promo_test {
namespace {

using Popup = CrossPromotionPopup;

// Runs the popup through whole scene starts on the fixture, then checks the parts beside it on
// their own: date parsing, the main thread executor, the data verifier and the download URL. In
// the popup tests Install writes the content folder, MakeService loads its ETag and shares the
// service, and StartPopup builds a new scene, steps one frame and returns the page opened. The
// order matters, since the service must find the content when it is set up. What links one start
// to the next is the shared Preferences store, which holds the session count, the last ETag shown
// and the last refresh date.
TEST_F(PromoFixture, ThePopupShowsFromTheThirdStartOncePerETag) {
    Install("\"v1\"");
    MakeService(PromotionSettings{});
    EXPECT_EQ(service->currentETag, "\"v1\"");
    EXPECT_TRUE(log.Contains("[DataService::GetCurrentETag] Loaded etag=\"v1\""));
    EXPECT_EQ(StartPopup(), "") << "start 1";
    EXPECT_EQ(StartPopup(), "") << "start 2";
    EXPECT_EQ(StartPopup(), "index.html") << "start 3";
    EXPECT_EQ(StartPopup(), "") << "the same ETag again";
    EXPECT_EQ(engine::Preferences::Shared().GetString(Popup::DATA_KEY_LAST_ETAG_SHOWN), "\"v1\"");
    // The fourth start is counted although it showed nothing, and the number is stored as text.
    EXPECT_EQ(engine::Preferences::Shared().GetString(Popup::DATA_KEY_AMOUNT_SESSIONS), "4");

    Install("\"v2\"");
    MakeService(PromotionSettings{});  // a new run finds the new content
    // The count carries over from the old content: this is start 5, already past the third, so the
    // new ETag is shown at once.
    EXPECT_EQ(StartPopup(), "index.html") << "a new ETag once";
    EXPECT_EQ(StartPopup(), "");
    EXPECT_TRUE(log.Contains("CrossPromotionPopup::SaveData] Saving data _lastEtagShown=\"v2\""));
    EXPECT_TRUE(log.Contains("[CrossPromotionPopupView::DisplayContentFromURL] Opening URL=file://" + root() +
                             "/CrossPromotionPopup/Current/index.html"));
}

TEST_F(PromoFixture, ALanguageWithAPageGetsItAndAnyOtherGetsIndexHtml) {
    struct Case {
        const char* language;
        const char* page;
    };
    // "../sv" shows that a language which is no plain code falls back to index.html rather than
    // becoming part of a path.
    for (Case c : {Case{"sv", "index.sv.html"}, Case{"de", "index.html"}, Case{"", "index.html"}, Case{"../sv", "index.html"}}) {
        // The language goes into the ETag so that each case has one not shown before; with a
        // repeated ETag the popup would stay closed.
        Install(std::string("\"") + c.language + "\"", {{"index.html", "en"}, {"index.sv.html", "sv"}});
        // Five stored sessions make the next start the sixth, so the page opens without two silent
        // starts first.
        engine::Preferences::Shared().SetInt(Popup::DATA_KEY_AMOUNT_SESSIONS, 5);
        MakeService(PromotionSettings{});
        EXPECT_EQ(StartPopup(c.language), c.page) << c.language;
    }
}

TEST_F(PromoFixture, ARefreshIsDueOnlyAfterMoreThanADay) {
    MakeService(PromotionSettings{});  // no server set: a refresh logs once and ends
    struct Case {
        int hoursAgo;
        bool refreshes;
    };
    // The limit lies between 23 and 25 hours; 24 * 30 stands for a month without a start.
    for (Case c : {Case{0, false}, Case{23, false}, Case{25, true}, Case{24 * 30, true}}) {
        log.Clear();
        engine::Preferences::Shared().SetString(Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED, Popup::FormatDate(now - std::chrono::hours(c.hoursAgo)));
        StartPopup();
        EXPECT_EQ(log.Count("[DataService::DownloadFile] No promotion server set; nothing to download"), c.refreshes ? 1 : 0) << c.hoursAgo;
        if (c.refreshes) {
            // The date moves to now although nothing was downloaded, so the next start does not
            // try again at once.
            EXPECT_EQ(engine::Preferences::Shared().GetString(Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED), Popup::FormatDate(now));
        }
    }
    // No stored date: a refresh is due at the first start.
    engine::Preferences::Shared().DeleteKey(Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED);
    log.Clear();
    StartPopup();
    EXPECT_EQ(log.Count("No promotion server set"), 1);
}

TEST_F(PromoFixture, DamagedPreferencesFallBackToTheDefaultsWithOneWarning) {
    struct Case {
        const char* sessions;
        const char* date;
        int expectSessions;  // after this start
        bool warns;
    };
    // Each case damages at most one value, hence at most one warning. A bad count falls back to 0
    // and this start makes it 1, while a bad date leaves the count alone, so 2 becomes 3. A date
    // in the future counts as damaged; the month/day form with PM is merely read.
    for (Case c : {Case{"7", "2027-01-01T10:00:00Z", 8, false}, Case{"abc", "2027-01-01T10:00:00Z", 1, true},
                   Case{"-3", "2027-01-01T10:00:00Z", 1, true}, Case{"2", "not a date", 3, true},
                   Case{"2", "13/45/2027 99:00:00", 3, true}, Case{"2", "2200-01-01T00:00:00Z", 3, true},
                   Case{"2", "1/1/2027 9:00:00 PM", 3, false}}) {
        engine::Preferences& prefs = engine::Preferences::Shared();
        prefs.DeleteAll();
        // A key that is not the popup's own: falling back to defaults must not wipe the rest of
        // the store.
        prefs.SetString("BRX_0user_state", "{\"kept\":true}");
        prefs.SetString(Popup::DATA_KEY_LAST_ETAG_SHOWN, "\"kept\"");
        prefs.SetString(Popup::DATA_KEY_AMOUNT_SESSIONS, c.sessions);
        prefs.SetString(Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED, c.date);
        // This is 23 hours after the good date in the table, so those cases have no refresh due.
        now = *Popup::ParseDate("2027-01-02T09:00:00Z");
        MakeService(PromotionSettings{});
        // Cleared after the service is set up, so that the count below covers the popup's start
        // alone.
        log.Clear();
        StartPopup();
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), c.warns ? 1 : 0) << c.sessions << " " << c.date;
        EXPECT_EQ(lastPopup->amountSessions(), c.expectSessions) << c.sessions;
        EXPECT_EQ(lastPopup->lastEtagShown(), "\"kept\"");
        EXPECT_EQ(prefs.GetString("BRX_0user_state"), "{\"kept\":true}");
    }
    EXPECT_TRUE(log.Contains("CrossPromotionPopup::LoadData] Loaded data _lastEtagShown=\"kept\""));
}

TEST(CrossPromotionPopupDates, TheStoredFormReadsBackAndForeignFormsAreReadLeniently) {
    auto t = std::chrono::system_clock::from_time_t(1830000000);
    // The stored form has whole seconds, so the round trip is exact only because t has no
    // fraction.
    EXPECT_EQ(Popup::ParseDate(Popup::FormatDate(t)), t);
    // The foreign form is read month first and on a 12-hour clock: 1/4 is 4 January and 9 PM
    // becomes 21.
    EXPECT_EQ(Popup::FormatDate(*Popup::ParseDate("1/4/2027 9:57:51 PM")), "2027-01-04T21:57:51Z");
    for (const char* bad : {"", "yesterday", "2027-02-31x", "99/99/9999 99:99:99"}) EXPECT_FALSE(Popup::ParseDate(bad)) << bad;
}

TEST(MainThreadExecutorTest, ActionsRunInOrderOncePerDrainEachGuarded) {
    MainThreadExecutor executor;
    // Needs no lock although four threads queue actions: the actions themselves run in Drain, on
    // this thread.
    std::vector<int> ran;
    engine::LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&executor, &ran, t] {
            // The value carries its origin: thread 2's action 7 pushes 207, and v / 100 gives the
            // thread back because i stays below 100.
            for (int i = 0; i < 50; ++i) executor.ExecuteOnMainThread([&ran, t, i] { ran.push_back(t * 100 + i); });
        });
    // Joining first puts the two actions below behind all 200 from the threads.
    for (auto& th : threads) th.join();
    executor.ExecuteOnMainThread([] { throw std::runtime_error("broken action"); });
    executor.ExecuteOnMainThread([&] {
        ran.push_back(-1);
        executor.ExecuteOnMainThread([&ran] { ran.push_back(-2); });  // queued while draining: next frame
    });
    executor.Drain();
    // 4 * 50 values and the -1; the throwing action adds none and does not stop the one after it.
    ASSERT_EQ(ran.size(), 201u);
    EXPECT_EQ(ran.back(), -1);
    for (int t = 0; t < 4; ++t) {  // each thread's actions in the order it queued them
        int last = -1;
        // The v >= 0 test is needed because -1 / 100 is 0 in C++, which would count the marker as
        // thread 0's.
        for (int v : ran)
            if (v >= 0 && v / 100 == t) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("broken action"));
    executor.Drain();
    EXPECT_EQ(ran.back(), -2);
    executor.Drain();
    // The second drain added the -2 and the third nothing, so an action leaves the queue once run.
    EXPECT_EQ(ran.size(), 202u);
}

TEST_F(PromoFixture, TheExecutorsObjectDrainsItEveryFrame) {
    engine::Scene* home = runtime->scenes().CreateScene("04_Home");
    auto made = MainThreadExecutor::GetNewInstance(*home->CreateRoot("Popup"));
    int runs = 0;
    made->ExecuteOnMainThread([&] { ++runs; });
    runtime->StepFrames(1);
    EXPECT_EQ(runs, 1);
    runtime->StepFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST(CrossPromoPopupDataVerifierTest, OnlyAFolderWithAReadableIndexPasses) {
    TempFolder folder;
    folder.Write("ok/index.html", "<p>hi</p>");
    folder.Write("other/page.html", "<p>hi</p>");
    std::filesystem::create_directories(folder.path / "dir/index.html");
    // The explicit length keeps the zero byte; without it the string would end after "a" and the
    // file would be plain text.
    folder.Write("bin/index.html", std::string("a\0b", 3));
    std::filesystem::create_directories(folder.path / "link");
    // The link points to the very file that passes in "ok", so it is refused for being a link and
    // not for its content.
    std::filesystem::create_symlink(folder.path / "ok/index.html", folder.path / "link/index.html");
    CrossPromoPopupDataVerifier verifier;
    for (auto [name, ok] : std::vector<std::pair<const char*, bool>>{
             {"ok", true}, {"other", false}, {"dir", false}, {"bin", false}, {"link", false}, {"missing", false}})
        EXPECT_EQ(verifier.Verify((folder.path / name).string()), ok) << name;
}

TEST(DownloadURLTest, TheURLIsMadeFromCheckedSettings) {
    struct Case {
        const char* json;
        const char* url;
    };
    // Just the first case yields a URL: the base must be https and end in a slash, the app code
    // must be a plain name, and the JSON must be an object holding both.
    for (Case c : {Case{R"({"serverBaseUrl":"https://promo.example/","appCode":"rescue"})", "https://promo.example/cross-promo-popup/rescue/gps/Data.zip"},
                   Case{R"({"serverBaseUrl":"http://promo.example/","appCode":"rescue"})", ""},
                   Case{R"({"serverBaseUrl":"https://promo.example/","appCode":"../x"})", ""},
                   Case{R"({"serverBaseUrl":"https://promo.example","appCode":"rescue"})", ""},
                   Case{R"({"appCode":"rescue"})", ""}, Case{R"([1])", ""}}) {
        PromotionSettings settings;
        std::string problem;
        // The problem text is not looked at: whatever Parse rejects must leave settings from which
        // no URL is made.
        PromotionSettings::Parse(c.json, settings, problem);
        EXPECT_EQ(DownloadURL::GetDownloadURL(settings), c.url) << c.json;
    }
}

}  // namespace
}  // namespace promo_test
