// The refresh with libcurl against the local promotion server over TLS on 127.0.0.1, with a test
// CA made for the run: install, 304, server errors, drops, slow and stalled bodies, an untrusted
// certificate and a hostile archive. Each test is bounded to a few seconds.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "PromoArchives.h"
#include "KillRounds.h"
#include "PromoFixture.h"
#include "PromoServer.h"

namespace promo_test {
namespace {

// The certificates of the run, made once; empty when openssl is missing.
const fs::path& Certificates() {
    static TempFolder folder;
    static const fs::path made = [] {
        std::string command = std::string(RH_MAKE_TEST_CA) + " " + folder.path.string() + " >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 ? folder.path : fs::path();
    }();
    return made;
}

struct PromoServerFixture : PromoFixture {
    std::unique_ptr<promo::PromoServer> server;
    int port = -1;

    void SetUp() override {
        if (Certificates().empty()) GTEST_SKIP() << "openssl is needed for the test CA";
        server = std::make_unique<promo::PromoServer>((Certificates() / "server.pem").string(), (Certificates() / "server.key").string());
        port = server->Start();
        ASSERT_GT(port, 0);
        server->SetArchive(promo::PackEntries({{"Data/index.html", "<p>served</p>"}, {"Data/index.sv.html", "<p>serverad</p>"}}), "\"s1\"");
    }
    void TearDown() override {
        service.reset();  // joins the client's thread before the server goes
        CrossPromotionPopup::SetSharedDataService(nullptr);
        if (server) server->Stop();
    }
    PromotionSettings Served(bool trustTestCA = true) const {
        PromotionSettings s;
        s.serverBaseUrl = "https://127.0.0.1:" + std::to_string(port) + "/";
        s.appCode = "rescue";
        if (trustTestCA) s.caFile = (Certificates() / "ca.pem").string();
        s.noProgressTimeout = 1;
        return s;
    }
};

TEST_F(PromoServerFixture, ServedContentIsInstalledAndTheSameETagIsAnsweredNotModified) {
    MakeService(Served(), true);
    service->RefreshData(nullptr, true);
    Settle(5000);
    EXPECT_EQ(Slurp(current() / "index.sv.html"), "<p>serverad</p>");
    EXPECT_EQ(service->currentETag, "\"s1\"");
    const auto before = Tree(current());
    log.Clear();
    service->RefreshData(nullptr, true);
    Settle(5000);
    EXPECT_TRUE(log.Contains("[DataService::HandleDownloadComplete] NOT MODIFIED"));
    EXPECT_TRUE(retryDelays.empty());
    EXPECT_EQ(Tree(current()), before);
    EXPECT_EQ(server->ifNoneMatchSeen(), (std::vector<std::string>{"", "\"s1\""}));
}

TEST_F(PromoServerFixture, ErrorsDropsAndStallsAreRetriedUntilTheContentArrives) {
    server->QueueAnswers({promo::Answer::Error, promo::Answer::Drop, promo::Answer::Stall, promo::Answer::Slow});
    MakeService(Served(), true);
    bool finished = false;
    service->RefreshData([&] { finished = true; }, true);
    Settle(5000);
    FireRetry(5000);  // after the drop
    FireRetry(5000);  // after the stall: our own timeout ends it
    FireRetry(8000);  // the slow body arrives whole
    EXPECT_TRUE(finished);
    EXPECT_EQ(retryDelays, (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(Slurp(current() / "index.html"), "<p>served</p>");
    EXPECT_EQ(server->requests(), 4);
    EXPECT_TRUE(log.Contains("Error=Timeout"));
}

TEST_F(PromoServerFixture, ACertificateTheSystemDoesNotTrustIsAnError) {
    Install("\"old\"");
    MakeService(Served(false), true);
    service->RefreshData(nullptr, false);
    Settle(5000);
    EXPECT_TRUE(log.Contains("Download completed! Error=ConnectFailure"));
    EXPECT_EQ(Slurp(current() / "index.html"), "<p>en</p>");
    EXPECT_EQ(server->requests(), 0);
}

TEST_F(PromoServerFixture, AServedHostileArchiveChangesNothing) {
    Install("\"old\"");
    server->SetArchive(promo::HostileArchive("zip-slip"), "\"evil\"");
    MakeService(Served(), true);
    const auto before = Tree(folder.path);
    service->RefreshData(nullptr, false);
    Settle(5000);
    EXPECT_EQ(Tree(folder.path), before);
    EXPECT_EQ(service->currentETag, "\"old\"");
}

}  // namespace
}  // namespace promo_test

namespace promo_test {
namespace {

// The whole refresh (the download from the server, the unpacking, the install) in a child
// process killed at a random moment: after each restart the installed folder is the old content
// or the new one, whole. Where each kill fell is counted from what it left in TMP.
TEST_F(PromoServerFixture, KilledAtRandomMomentsOfTheDownloadTheContentIsAlwaysTheOldOrTheNewWhole) {
    const auto oldTree = std::map<std::string, std::string>{{"index.html", "<p>old</p>"}, {"etag", "\"old\""}};
    promo::Entries entries;
    std::mt19937 noise(5);
    // About 1.5 MB that does not pack smaller, so the transfer takes a while of its own.
    for (int i = 0; i < 12; ++i) {
        std::string& bytes = entries["Data/part" + std::to_string(i) + ".bin"];
        for (int k = 0; k < 128 * 1024; ++k) bytes += static_cast<char>(noise() & 0xff);
    }
    entries["Data/index.html"] = "<p>new</p>";
    server->SetArchive(promo::PackEntries(entries), "\"new\"");
    const PromotionSettings settings = Served();
    RandomKiller killer(11);
    int sawOld = 0, sawNew = 0;
    std::map<std::string, int> phases;
    constexpr int KILLS = 200;
    for (int round = 0; round <= KILLS; ++round) {
        if (round % 20 == 0 || Tree(current()) != oldTree) {
            fs::remove_all(folder.path / "CrossPromotionPopup");
            Install("\"old\"", {{"index.html", "<p>old</p>"}});
        }
        bool killed = killer.Round(round, [this, &settings] {
            auto executor = std::make_shared<MainThreadExecutor>();
            auto service = std::make_shared<DataService>(root(), settings, std::make_shared<CrossPromoPopupDataVerifier>(), executor);
            service->SetUp();
            service->RefreshData(nullptr, false);
            for (int i = 0; i < 5000 && service->isBusy(); ++i) {
                executor->Drain();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (service->isBusy()) _exit(1);
        });
        if (round > 0) {
            const fs::path base = folder.path / "CrossPromotionPopup";
            const char* phase = fs::exists(base / "Previous") ? "install"
                                : fs::exists(base / "TMP/Data") ? "unpacking"
                                : fs::exists(base / "TMP/Data.zip") ? "download"
                                : Tree(current()) == oldTree ? "before" : "after";
            ++phases[killed ? phase : "ended"];
        }
        MakeService(settings, true);  // the restart
        ExpectOldOrNewWhole(*this, oldTree, entries, "\"new\"", round, sawOld, sawNew);
        service.reset();
    }
    std::string where;
    for (const auto& [phase, count] : phases) where += " " + phase + "=" + std::to_string(count);
    std::printf("[ kills    ] %d kills over a refresh of %d us:%s; old %d, new %d\n", KILLS, killer.spanMicros, where.c_str(), sawOld, sawNew);
    ExpectBothSeen(sawOld, sawNew);
}

}  // namespace
}  // namespace promo_test
