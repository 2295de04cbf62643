// The refresh on a scripted web client and a test clock: hostile archives, the crash-safe
// install, the retries, 304 and the busy flag.
#include <random>
#include <thread>

#include <unistd.h>

#include "PromoArchives.h"
#include "KillRounds.h"
#include "PromoFixture.h"
#include "game/frontend/promo/ArchiveExtractor.h"

namespace promo_test {
namespace {

using Popup = CrossPromotionPopup;

// Runs DataService's refresh from request to installed content without a network. A test queues
// scripted answers and calls RefreshData; the client's thread writes the body to the requested
// file and reports back, and Settle drains the executor until the service is idle or waits for a
// retry, which FireRetry then sets off. Install goes before MakeService wherever old content
// matters, because the ETag loaded at set-up is the one sent with the request. The last test
// leaves the service out of the install and kills a child process in the middle of it.
std::string GoodArchive(const std::string& text) {
    return promo::PackEntries({{"Data/index.html", "<p>" + text + "</p>"}, {"Data/index.sv.html", "<p>sv " + text + "</p>"},
                               {"Data/img/a.txt", text}, {"__MACOSX/Data/._index.html", "junk"}, {"Data/.DS_Store", "junk"}});
}

TEST_F(PromoFixture, EachHostileArchiveLeavesTheInstalledContentAsItWasAndWritesNothingOutside) {
    Install("\"old\"", {{"index.html", "<p>old</p>"}, {"index.sv.html", "<p>gammal</p>"}});
    MakeService();
    // Takes in the whole data folder and not just Current, so a stray file beside the content
    // shows up as well.
    const auto before = Tree(folder.path);
    for (const std::string& kind : promo::HostileKinds()) {
        SCOPED_TRACE(kind);
        std::error_code ec;
        // This path lies outside the temporary folder, so a file left by an earlier run would
        // otherwise fail the check below.
        fs::remove("/tmp/rh_promo_absolute.txt", ec);
        web.answers.push_back(ScriptedWeb::Ok(promo::HostileArchive(kind), "\"evil\""));
        log.Clear();
        // With false a failure ends the refresh instead of queuing a retry, which leaves the
        // service idle for the next kind.
        service->RefreshData(nullptr, false);
        Settle();
        EXPECT_FALSE(service->isBusy());
        EXPECT_TRUE(log.Contains("[DataService::HandleDownloadComplete] Handling the downloaded file failed with exception="));
        EXPECT_EQ(Tree(folder.path), before) << "the installed content and everything beside it are unchanged";
        EXPECT_EQ(service->currentETag, "\"old\"");
        // One level above the data folder, where the tree comparison cannot see.
        EXPECT_FALSE(fs::exists(folder.path.parent_path() / "escaped.txt"));
        EXPECT_FALSE(fs::exists("/tmp/rh_promo_absolute.txt"));
    }
}

TEST(ArchiveExtractorTest, RefusesUnsafeNamesAndKeepsSafeOnes) {
    // The function returns a reason, empty for a good name. Two dots are refused just as a whole
    // path part, so "a..b.png" passes; backslashes, drive letters, control characters and the
    // empty name are refused.
    for (auto [name, safe] : std::vector<std::pair<const char*, bool>>{
             {"Data/index.html", true}, {"Data/a..b.png", true}, {"Data/sub/", true}, {"Data/../x", false}, {"../x", false},
             {"Data/..", false}, {"/etc/x", false}, {"Data\\x", false}, {"C:/x", false}, {"c:x", false}, {"Data/\x01x", false}, {"", false}})
        EXPECT_EQ(UnsafeEntryNameReason(name).empty(), safe) << name;
    // 256 characters is the longest ETag accepted. A line break or a byte outside ASCII is
    // refused, and so is an empty one.
    for (auto [etag, ok] : std::vector<std::pair<std::string, bool>>{
             {"\"abc\"", true}, {"W/\"1\"", true}, {"", false}, {std::string(256, 'e'), true}, {std::string(257, 'e'), false},
             {"a\nb", false}, {"\xc3\xa4", false}})
        EXPECT_EQ(IsAcceptableETag(etag), ok) << etag;
}

TEST_F(PromoFixture, ANewArchiveIsInstalledWithItsETagAndThePackersFilesSkipped) {
    Install("\"old\"");
    MakeService();
    web.answers.push_back(ScriptedWeb::Ok(GoodArchive("new"), "\"new\""));
    bool finished = false;
    service->RefreshData([&] { finished = true; }, true);
    Settle();
    EXPECT_TRUE(finished);
    EXPECT_EQ(service->currentETag, "\"new\"");
    auto tree = Tree(current());
    EXPECT_EQ(tree["index.html"], "<p>new</p>");
    EXPECT_EQ(tree["etag"], "\"new\"");
    EXPECT_FALSE(tree.count(".DS_Store"));
    // Neither the packer's folder nor the working folders of the install may remain once it is
    // done.
    EXPECT_FALSE(fs::exists(folder.path / "CrossPromotionPopup/__MACOSX"));
    EXPECT_FALSE(fs::exists(folder.path / "CrossPromotionPopup/TMP"));
    EXPECT_FALSE(fs::exists(folder.path / "CrossPromotionPopup/Previous"));
    ASSERT_EQ(web.requests.size(), 1u);
    // The installed ETag goes out with the request, which is what lets a server answer 304.
    EXPECT_EQ(web.requests[0].ifNoneMatch, "\"old\"");
    EXPECT_EQ(web.requests[0].url, "https://127.0.0.1:1/cross-promo-popup/rescue/gps/Data.zip");
    EXPECT_TRUE(log.Contains("[DataService::ExtractFiles] file=Data/index.html result=True"));
    EXPECT_TRUE(log.Contains("[DataService::WriteETag] Saving etag=\"new\" to path="));
    EXPECT_TRUE(log.Contains("[DataService::HandleDownloadComplete] Download completed! Error= True"));
}

TEST_F(PromoFixture, NotModifiedLeavesCurrentUntouchedAndEndsAtOnce) {
    Install("\"same\"");
    MakeService();
    const auto before = Tree(current());
    // The scripted 304 arrives as a protocol error, like a 500 does, so the service has to tell
    // them apart by the status and must not queue a retry.
    web.answers.push_back(ScriptedWeb::Status(304));
    int finished = 0;
    // The second call's callback would add 100, so a final count of 1 shows that it was dropped
    // and not merely delayed.
    service->RefreshData([&] { ++finished; }, true);
    service->RefreshData([&] { finished += 100; }, true);  // while one runs: nothing
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(web.requests.size(), 1u);
    EXPECT_TRUE(retryDelays.empty());
    EXPECT_TRUE(log.Contains("[DataService::HandleDownloadComplete] NOT MODIFIED"));
    EXPECT_EQ(Tree(current()), before);
}

TEST_F(PromoFixture, FiveServerErrorsThenSuccessRetryAtTenToFiftySeconds) {
    MakeService();
    for (int i = 0; i < 5; ++i) web.answers.push_back(ScriptedWeb::Status(500));
    web.answers.push_back(ScriptedWeb::Ok(GoodArchive("late"), "\"late\""));
    bool finished = false;
    service->RefreshData([&] { finished = true; }, true);
    Settle();
    // RefreshData makes the first request and each firing one more: requests 1 to 5 get the 500s
    // and the sixth gets the archive.
    for (int i = 0; i < 5; ++i) FireRetry();
    EXPECT_TRUE(finished);
    EXPECT_EQ(retryDelays, (std::vector<float>{10, 20, 30, 40, 50}));
    EXPECT_EQ(Slurp(current() / "index.html"), "<p>late</p>");
    EXPECT_TRUE(log.Contains("[DataService::QueueRetry] Queuing retry with delay=50s"));
}

TEST_F(PromoFixture, TenFailuresEndTheRefreshAndTheDateIsStored) {
    Install("\"old\"");
    MakeService();
    // 30 hours is past the daily limit, so the start below refreshes.
    engine::Preferences::Shared().SetString(Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED, Popup::FormatDate(now - std::chrono::hours(30)));
    StartPopup();  // start 1 refreshes: every download fails
    Settle();
    // No answers are scripted, so each request ends in a network error. FireRetry also asserts
    // that a retry is pending, so the loop proves there were ten.
    for (int i = 0; i < 10; ++i) FireRetry();
    EXPECT_FALSE(pendingRetry);
    EXPECT_FALSE(service->isBusy());
    // The first attempt and ten retries; the delay grows by ten seconds each time, up to 100.
    EXPECT_EQ(web.requests.size(), 11u);
    EXPECT_EQ(retryDelays, (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // The date is stored after a failed refresh too, so the next start does not begin the whole
    // series again.
    EXPECT_EQ(engine::Preferences::Shared().GetString(Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED), Popup::FormatDate(now));
    EXPECT_EQ(Slurp(current() / "index.html"), "<p>en</p>");
}

TEST_F(PromoFixture, AFailedVerificationKeepsTheOldETagForTheRetry) {
    Install("\"old\"");
    MakeService();
    // The archive comes with an ETag of its own, which must not be taken over. Sent with the
    // retry, it could bring a 304 for content that was never installed, and the old page would
    // stay.
    web.answers.push_back(ScriptedWeb::Ok(promo::HostileArchive("no-index"), "\"broken\""));
    web.answers.push_back(ScriptedWeb::Status(304));
    service->RefreshData(nullptr, true);
    Settle();
    EXPECT_TRUE(log.Contains("exception=Data verification failed"));
    EXPECT_EQ(service->currentETag, "\"old\"");
    FireRetry();
    ASSERT_EQ(web.requests.size(), 2u);
    EXPECT_EQ(web.requests[1].ifNoneMatch, "\"old\"");
}

TEST_F(PromoFixture, StartUpFinishesOrUndoesAnInterruptedInstall) {
    struct Case {
        bool current, previous;
        const char* expect;  // index.html found in Current afterwards
    };
    // Both folders: the new content is in place and just the clean-up is left. Previous alone: the
    // old content was moved away and nothing took its place, so it is moved back. Current alone:
    // nothing to do.
    for (Case c : {Case{true, true, "new"}, Case{false, true, "old"}, Case{true, false, "new"}}) {
        fs::remove_all(folder.path / "CrossPromotionPopup");
        if (c.current) Spill(current() / "index.html", "new");
        if (c.previous) Spill(folder.path / "CrossPromotionPopup/Previous/index.html", "old");
        // The repair happens while the service is set up, before a popup could read the folder.
        MakeService();
        EXPECT_EQ(Slurp(current() / "index.html"), c.expect);
        EXPECT_FALSE(fs::exists(folder.path / "CrossPromotionPopup/Previous"));
    }
}

// The unpacking and install in a child process killed at a random moment: after each restart the
// installed folder is the old content or the new one, whole.
TEST_F(PromoFixture, KilledAtRandomMomentsTheContentIsAlwaysTheOldOrTheNewWhole) {
    // Must match what Install writes below, the etag file included, since the trees are compared
    // whole.
    const auto oldTree = std::map<std::string, std::string>{{"index.html", "<p>old</p>"}, {"etag", "\"old\""}};
    promo::Entries entries;
    // Fixed seeds give the same archive and the same random sequence in each run; the moments of
    // the kills still depend on the measured span.
    std::mt19937 noise(3);
    for (int i = 0; i < 12; ++i) {
        std::string& text = entries["Data/part" + std::to_string(i) + ".txt"];
        // Random letters compress poorly, so the 12 parts of 20000 bytes keep the unpacking busy
        // long enough for kills to land inside it.
        for (int k = 0; k < 20000; ++k) text += static_cast<char>('a' + noise() % 26);
    }
    entries["Data/index.html"] = "<p>new</p>";
    const std::string archive = promo::PackEntries(entries);
    RandomKiller killer(7);
    int sawOld = 0, sawNew = 0;
    // Round 0 runs to its end to measure the span; the 200 after it are killed.
    for (int round = 0; round <= 200; ++round) {
        // Old content that survived a kill is kept for the next round, so rounds build on what a
        // killed one left; it is made anew once replaced, and every 20 rounds anyway.
        if (round % 20 == 0 || !fs::exists(current() / "index.html") || Slurp(current() / "index.html") != "<p>old</p>") {
            fs::remove_all(folder.path / "CrossPromotionPopup");
            Install("\"old\"", {{"index.html", "<p>old</p>"}});
        }
        fs::remove_all(folder.path / "CrossPromotionPopup/TMP");
        Spill(folder.path / "CrossPromotionPopup/TMP/Data.zip", archive);
        killer.Round(round, [this] {
            ContentStore store(root());
            // The ETag is written into the unpacked folder before the install, so pages and ETag
            // move into place together. Written afterwards, a kill in between would leave new
            // pages without their ETag.
            if (ExtractArchive(store.tmpZipFile(), store.tmpDirectory()).ok && store.WriteETag(store.tmpDataDirectory(), "\"new\"", nullptr))
                store.Install(store.tmpDataDirectory(), nullptr);
        });
        MakeService();  // the restart
        // The new content counts as whole with 14 files: 12 parts, the index and the etag.
        ExpectOldOrNewWhole(*this, oldTree, entries, "\"new\"", round, sawOld, sawNew);
    }
    ExpectBothSeen(sawOld, sawNew);
}

}  // namespace
}  // namespace promo_test
