/*
 * Carries one refresh at a time from download to installed content. RefreshData starts
 * DownloadFile, whose result returns through the executor to HandleDownloadComplete; a worker then
 * unpacks and checks the archive, and HandleFilePrepared installs it. Failures go through
 * CheckForRetry, which queues another DownloadFile or gives up, and a refresh ends in
 * HandleDownloadFinished, which frees the service and calls the caller back. Callbacks hold weak
 * pointers, so the service must be owned by a shared_ptr for results to reach it.
 */
#include "game/frontend/promo/DataService.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "game/frontend/promo/ArchiveExtractor.h"

namespace Quillmoss::CrossPromotionPopup {

namespace {

const char* KindName(DownloadResult::Kind kind) {
    switch (kind) {
        case DownloadResult::Kind::None: return "";
        case DownloadResult::Kind::Protocol: return "ProtocolError";
        case DownloadResult::Kind::Network: return "ConnectFailure";
        case DownloadResult::Kind::Timeout: return "Timeout";
        case DownloadResult::Kind::TooLarge: return "MessageLengthLimitExceeded";
        case DownloadResult::Kind::File: return "FileError";
    }
    return "";
}

}  // namespace

DataService::DataService(std::string persistentDataFolder, PromotionSettings settings, std::shared_ptr<IDataVerifier> verifier,
                         std::shared_ptr<IMainThreadExecutor> executor)
    : _store(std::move(persistentDataFolder)),
      _settings(std::move(settings)),
      _webClientFactory([] { return std::make_unique<CurlWebClient>(); }),
      _retryTimer(std::make_unique<ThreadRetryTimer>()),
      _dataVerifier(std::move(verifier)),
      _mainThreadExecutor(std::move(executor)) {}

DataService::~DataService() {
    // Threads first: nothing may report into a service that is going.
    _retryTimer.reset();
    _webClient.reset();
    // Destroying a joinable std::thread ends the program.
    if (_preparer.joinable()) _preparer.join();
}

void DataService::SetUp() {
    _store.CreateBaseDirectory();
    // Recovery goes first, so the ETag read next belongs to the content it leaves in place.
    _store.RecoverInterruptedInstall();
    if (auto etag = _store.ReadInstalledETag()) {
        currentETag = *etag;
        engine::Log::Info("[DataService::GetCurrentETag] Loaded etag={0}", currentETag);
    } else {
        currentETag = "";
    }
}

void DataService::RefreshData(std::function<void()> onFinished, bool retry) {
    // A call during a running refresh is dropped whole, and its onFinished is not called.
    if (_isBusy) return;
    _onDownloadFinished = std::move(onFinished);
    _isBusy = true;
    _shouldRetry = retry;
    _currentRetryCount = 0;
    DownloadFile();
}

bool DataService::GetDataAvailable() const { return _store.HasInstalledContent(); }

void DataService::SetDataVerifier(std::shared_ptr<IDataVerifier> verifier) {
    if (verifier) _dataVerifier = std::move(verifier);
}

void DataService::SetMainThreadExecutor(std::shared_ptr<IMainThreadExecutor> executor) {
    if (executor) _mainThreadExecutor = std::move(executor);
}

void DataService::SetWebClientFactory(WebClientFactory factory) {
    if (factory) _webClientFactory = std::move(factory);
}

void DataService::SetRetryTimer(std::unique_ptr<IRetryTimer> timer) {
    if (timer) _retryTimer = std::move(timer);
}

void DataService::DownloadFile() {
    std::string url = DownloadURL::GetDownloadURL(_settings);
    if (url.empty()) {
        engine::Log::Info("[DataService::DownloadFile] No promotion server set; nothing to download");
        // On a first attempt this runs onFinished before RefreshData has returned.
        HandleDownloadFinished();
        return;
    }
    // Clears what an earlier attempt left, so old files cannot mix with the new archive.
    _store.RemoveTmp();
    std::error_code ec;
    std::filesystem::create_directories(_store.tmpDirectory(), ec);
    _webClient.reset();
    _webClient = _webClientFactory();
    DownloadRequest request;
    request.url = url;
    request.file = _store.tmpZipFile();
    request.ifNoneMatch = currentETag;
    request.caFile = _settings.caFile;
    request.noProgressTimeout = _settings.noProgressTimeout;
    engine::Log::Info("[DataService::DownloadFile] Downloading data from url={0} etag={1}", url, currentETag);
    // Locked only on the main thread, so a result that comes after the service is gone is
    // discarded. The executor is held separately because the client's callback needs it without
    // touching the service.
    std::weak_ptr<DataService> self = weak_from_this();
    std::shared_ptr<IMainThreadExecutor> executor = _mainThreadExecutor;
    _webClient->DownloadFileAsync(request, [self, executor](DownloadResult result) {
        executor->ExecuteOnMainThread([self, result = std::move(result)] {
            if (auto service = self.lock()) service->HandleDownloadComplete(result);
        });
    });
}

void DataService::HandleDownloadComplete(const DownloadResult& result) {
    engine::Log::Info("[DataService::HandleDownloadComplete] Download completed! Error={0} {1}",
                      result.HasError() ? std::string(KindName(result.error)) + ": " + result.message : std::string(), !result.HasError());
    // An unchanged archive arrives as a protocol error with status 304; unless tested before
    // HasError, it would be retried like a failure.
    if (result.error == DownloadResult::Kind::Protocol && result.status == 304) {
        engine::Log::Info("[DataService::HandleDownloadComplete] NOT MODIFIED");
        HandleDownloadFinished();
        return;
    }
    if (result.HasError()) {
        CheckForRetry();
        return;
    }
    // Unpacking and checking take longer than a frame: a worker does them inside TMP, which only
    // this refresh touches, and hands the outcome back to the main thread for the install.
    if (_preparer.joinable()) _preparer.join();
    std::weak_ptr<DataService> self = weak_from_this();
    _preparer = std::thread([self, executor = _mainThreadExecutor, store = _store, verifier = _dataVerifier, etag = result.etag] {
        // Empty means success to HandleFilePrepared. Failures cross as text because an exception
        // leaving the thread function would end the program.
        std::string failure;
        try {
            PrepareDownloadedFile(store, verifier.get(), etag);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        executor->ExecuteOnMainThread([self, etag, failure] {
            if (auto service = self.lock()) service->HandleFilePrepared(etag, failure);
        });
    });
}

void DataService::PrepareDownloadedFile(const ContentStore& store, IDataVerifier* verifier, const std::string& etag) {
    // The ETag is checked before the unpacking work and written into the data folder below, so
    // content and ETag are installed together.
    if (!IsAcceptableETag(etag)) throw std::runtime_error("ETag refused (1 to 256 printable characters)");
    ExtractOutcome extracted = ExtractArchive(store.tmpZipFile(), store.tmpDirectory());
    if (!extracted.ok) {
        engine::Log::Warning("[DataService::ExtractFiles] Archive refused: {0}", extracted.problem);
        throw std::runtime_error("File extraction failed");
    }
    std::string data = store.tmpDataDirectory();
    std::string problem;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(data)) || !store.WriteETag(data, etag, &problem))
        throw std::runtime_error("File extraction failed");
    if (!verifier || !verifier->Verify(data)) throw std::runtime_error("Data verification failed");
}

void DataService::HandleFilePrepared(const std::string& etag, std::string failure) {
    std::string problem;
    // Install runs only after a successful preparation; its own failure joins the same text and so
    // the same retry path.
    if (failure.empty() && !_store.Install(_store.tmpDataDirectory(), &problem)) failure = "Installing the content failed: " + problem;
    // Only installed content has an ETag of its own: a refused archive leaves the old one.
    if (failure.empty()) currentETag = etag;
    else engine::Log::Error("[DataService::HandleDownloadComplete] Handling the downloaded file failed with exception={0}", failure);
    _store.RemoveTmp();
    if (failure.empty()) HandleDownloadFinished();
    else CheckForRetry();
}

void DataService::CheckForRetry() {
    _webClient.reset();
    // Ten retries may follow the first attempt, eleven downloads at most.
    if (_shouldRetry && _currentRetryCount < MAX_RETRY_AMOUNT) QueueRetry();
    else HandleDownloadFinished();
}

void DataService::QueueRetry() {
    int n = ++_currentRetryCount;
    // The wait grows by 10 s each time: 10 s before the first retry, 100 s before the tenth, 550 s
    // in all.
    int delay = n * DOWNLOAD_RETRY_DELAY_STEP;
    engine::Log::Info("[DataService::QueueRetry] Queuing retry with delay={0}s", delay);
    std::weak_ptr<DataService> self = weak_from_this();
    std::shared_ptr<IMainThreadExecutor> executor = _mainThreadExecutor;
    _retryTimer->Start(static_cast<float>(delay), [self, executor] {
        executor->ExecuteOnMainThread([self] {
            // Calls DownloadFile, not RefreshData, which would return at once because _isBusy
            // stays set between attempts.
            if (auto service = self.lock()) service->DownloadFile();
        });
    });
}

void DataService::HandleDownloadFinished() {
    engine::Log::Info("[DataService::HandleDownloadFinished] Refresh finished after {0} retries", _currentRetryCount);
    _webClient.reset();
    _isBusy = false;
    _currentRetryCount = 0;
    // _isBusy is already clear and the callback moved out, so it may start another refresh whose
    // own callback is not overwritten. The null assignment is needed because a moved-from
    // std::function has an unspecified state.
    if (auto finished = std::move(_onDownloadFinished)) {
        _onDownloadFinished = nullptr;
        finished();
    }
}

}  // namespace Quillmoss::CrossPromotionPopup
