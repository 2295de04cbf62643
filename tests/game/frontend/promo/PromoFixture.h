#pragma once
// The promotion popup's pieces on a temporary persistent data folder: a runtime with a home
// scene, the popup component, installed content made by hand, a web client that answers from a
// script and a retry timer on a test clock.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../core/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "game/frontend/promo/ContentView.h"
#include "game/frontend/promo/CrossPromotionPopup.h"
#include "game/frontend/promo/DataService.h"

namespace promo_test {

using namespace Quillmoss::CrossPromotionPopup;
namespace fs = std::filesystem;

inline std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Spill(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file under `root` with its bytes (folders as "name/").
inline std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string name = fs::relative(e.path(), root).generic_string();
        if (e.is_symlink()) out[name] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory()) out[name + "/"] = "";
        else out[name] = Slurp(e.path());
    }
    return out;
}

// Answers each download with the next scripted result, writing its body to the file first;
// the answer comes on a thread of its own, as the real client's does.
struct ScriptedWeb {
    struct Answer {
        DownloadResult result;
        std::string body;
    };
    std::deque<Answer> answers;
    std::vector<DownloadRequest> requests;
    std::mutex mutex;

    class Client : public IWebClient {
    public:
        explicit Client(ScriptedWeb& web) : _web(web) {}
        ~Client() override {
            if (_thread.joinable()) _thread.join();
        }
        void DownloadFileAsync(const DownloadRequest& request, std::function<void(DownloadResult)> completed) override {
            Answer answer;
            {
                std::lock_guard<std::mutex> hold(_web.mutex);
                _web.requests.push_back(request);
                if (!_web.answers.empty()) {
                    answer = _web.answers.front();
                    _web.answers.pop_front();
                } else {
                    answer.result.error = DownloadResult::Kind::Network;
                    answer.result.message = "no answer scripted";
                }
            }
            _thread = std::thread([request, answer, completed] {
                std::ofstream(request.file, std::ios::binary) << answer.body;
                completed(answer.result);
            });
        }

    private:
        ScriptedWeb& _web;
        std::thread _thread;
    };

    static Answer Ok(std::string body, std::string etag) {
        Answer a;
        a.body = std::move(body);
        a.result.status = 200;
        a.result.etag = std::move(etag);
        return a;
    }
    static Answer Status(long status) {
        Answer a;
        a.result.error = DownloadResult::Kind::Protocol;
        a.result.status = status;
        a.result.message = "status " + std::to_string(status);
        return a;
    }
};

// A retry timer on a test clock: records each delay; Fire runs the pending one.
struct TestTimer : IRetryTimer {
    std::vector<float>* delays;
    std::function<void()>* pending;
    TestTimer(std::vector<float>* d, std::function<void()>* p) : delays(d), pending(p) {}
    void Start(float seconds, std::function<void()> fire) override {
        delays->push_back(seconds);
        *pending = std::move(fire);
    }
    void Cancel() override { *pending = nullptr; }
};

struct PromoFixture : ::testing::Test {
    TempFolder folder;
    engine::LogCapture log;
    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<MainThreadExecutor> executor = std::make_shared<MainThreadExecutor>();
    std::shared_ptr<DataService> service;
    ScriptedWeb web;
    std::vector<float> retryDelays;
    std::function<void()> pendingRetry;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1830000000);

    PromoFixture() {
        engine::Preferences::Shared().Open(folder.path.string());
        engine::Preferences::Shared().DeleteAll();
        runtime = std::make_unique<engine::Runtime>();
        CrossPromotionPopup::SetClock([this] { return now; });
    }
    ~PromoFixture() override {
        if (runtime) runtime->scenes().UnloadAll();
        runtime.reset();
        CrossPromotionPopup::SetSharedDataService(nullptr);
        CrossPromotionPopup::SetClock(nullptr);
    }

    std::string root() const { return folder.path.string(); }
    fs::path current() const { return folder.path / "CrossPromotionPopup/Current"; }

    PromotionSettings Settings() const {
        PromotionSettings s;
        s.serverBaseUrl = "https://127.0.0.1:1/";
        s.appCode = "rescue";
        return s;
    }

    // A new service (as at the start of a run) with the scripted web (or libcurl) and the test timer.
    void MakeService(PromotionSettings settings, bool realWeb = false) {
        service = std::make_shared<DataService>(root(), settings, std::make_shared<CrossPromoPopupDataVerifier>(), executor);
        if (!realWeb) service->SetWebClientFactory([this] { return std::make_unique<ScriptedWeb::Client>(web); });
        service->SetRetryTimer(std::make_unique<TestTimer>(&retryDelays, &pendingRetry));
        service->SetUp();
        CrossPromotionPopup::SetSharedDataService(service);
    }
    void MakeService() { MakeService(Settings()); }

    // Installed content as a finished download leaves it.
    void Install(const std::string& etag, const std::map<std::string, std::string>& pages = {{"index.html", "<p>en</p>"}}) {
        fs::remove_all(current());
        for (const auto& [name, text] : pages) Spill(current() / name, text);
        Spill(current() / "etag", etag);
    }

    // Drains the executor until the refresh ended or waits for a retry (bounded).
    void Settle(int boundMillis = 2000) {
        for (int i = 0; i < boundMillis; ++i) {
            executor->Drain();
            if (!service->isBusy() || pendingRetry) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "the refresh did not settle";
    }
    // The test clock reaches the pending retry.
    void FireRetry(int boundMillis = 2000) {
        ASSERT_TRUE(pendingRetry);
        auto fire = std::move(pendingRetry);
        pendingRetry = nullptr;
        fire();
        Settle(boundMillis);
    }

    // One start of the popup's scene; returns the page it opened ("" for none).
    std::string StartPopup(const std::string& language = "") {
        engine::Scene* scene = runtime->scenes().CreateScene("04_Home_" + std::to_string(++starts));
        engine::Object* root = scene->CreateRoot("CrossPromotionPopup");
        auto* view = root->AddComponent<ContentView>();
        view->contentRoot = current().string();
        auto* popup = root->AddComponent<CrossPromotionPopup>();
        popup->view = view;
        popup->SetLanguage(language);
        runtime->StepFrames(1);
        lastPopup = popup;
        std::string page = view->isOpen() ? fs::path(view->pagePath()).filename().string() : "";
        return page;
    }
    int starts = 0;
    CrossPromotionPopup* lastPopup = nullptr;
};

}  // namespace promo_test
