#pragma once
// The promotion content's refresh: a conditional download of the archive (If-None-Match with the
// installed ETag), unpacking into TMP, verification and the crash-safe install, with up to ten
// retries 10, 20 ... 100 s apart. All its state is touched on the main thread only: the web
// client's completion, the unpacking worker and the retry timers hand their work to the
// main-thread executor.

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "game/frontend/promo/ContentStore.h"
#include "game/frontend/promo/CrossPromoPopupDataVerifier.h"
#include "game/frontend/promo/DownloadURL.h"
#include "game/frontend/promo/MainThreadExecutor.h"
#include "game/frontend/promo/WebClient.h"

namespace Quillmoss::CrossPromotionPopup {

class DataService : public std::enable_shared_from_this<DataService> {
public:
    static constexpr int DOWNLOAD_RETRY_DELAY_STEP = 10;  // seconds
    static constexpr int MAX_RETRY_AMOUNT = 10;

    using WebClientFactory = std::function<std::unique_ptr<IWebClient>()>;

    DataService(std::string persistentDataFolder, PromotionSettings settings, std::shared_ptr<IDataVerifier> verifier,
                std::shared_ptr<IMainThreadExecutor> executor);
    ~DataService();

    // Creates the base folder, finishes or undoes an interrupted install and reads `currentETag`.
    void SetUp();

    void RefreshData(std::function<void()> onFinished, bool retry);
    bool GetDataAvailable() const;
    bool isBusy() const { return _isBusy; }
    int currentRetryCount() const { return _currentRetryCount; }

    void SetDataVerifier(std::shared_ptr<IDataVerifier> verifier);
    void SetMainThreadExecutor(std::shared_ptr<IMainThreadExecutor> executor);
    // The web clients and the retry timer (tests inject their own; the defaults are libcurl and
    // a timer thread).
    void SetWebClientFactory(WebClientFactory factory);
    void SetRetryTimer(std::unique_ptr<IRetryTimer> timer);

    const ContentStore& store() const { return _store; }
    const PromotionSettings& settings() const { return _settings; }

    // ETag of the installed content ("" when none).
    std::string currentETag;

private:
    void DownloadFile();
    void Completed(DownloadResult result);
    void HandleDownloadComplete(const DownloadResult& result);
    // Worker thread: unpacks TMP/Data.zip, writes the ETag and verifies; throws what failed.
    static void PrepareDownloadedFile(const ContentStore& store, IDataVerifier* verifier, const std::string& etag);
    // Main thread: installs what the worker prepared, or retries after what failed.
    void HandleFilePrepared(const std::string& etag, std::string failure);
    void CheckForRetry();
    void QueueRetry();
    void HandleDownloadFinished();

    ContentStore _store;
    PromotionSettings _settings;
    std::unique_ptr<IWebClient> _webClient;
    WebClientFactory _webClientFactory;
    std::unique_ptr<IRetryTimer> _retryTimer;
    std::thread _preparer;
    bool _isBusy = false;
    bool _shouldRetry = false;
    std::function<void()> _onDownloadFinished;
    int _currentRetryCount = 0;
    std::shared_ptr<IDataVerifier> _dataVerifier;
    std::shared_ptr<IMainThreadExecutor> _mainThreadExecutor;
};

}  // namespace Quillmoss::CrossPromotionPopup
