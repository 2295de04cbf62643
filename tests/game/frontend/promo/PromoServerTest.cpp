// The refresh with libcurl against the local promotion server over TLS on 127.0.0.1, with a test
// CA made for the run: install, 304, server errors, drops, slow and stalled bodies, an untrusted
// certificate and a hostile archive. Each test is bounded to a few seconds.
#include <cstdlib>

#include "PromoArchives.h"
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
