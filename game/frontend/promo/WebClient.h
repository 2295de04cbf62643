#pragma once
// The download of the promotion archive: a web client that fetches one URL into a file on a
// worker thread and reports once, on that thread. CurlWebClient is the real one (libcurl): https
// only, certificates and host always verified, no redirects, a size cap and an end after a span
// without progress. One-shot timers for the retries are here too.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Quillmoss::CrossPromotionPopup {

struct DownloadRequest {
    std::string url;
    std::string file;         // where the body goes
    std::string ifNoneMatch;  // "" sends no If-None-Match
    std::string caFile;       // "" trusts the system's certificates
    float noProgressTimeout = 30;
    uint64_t maxBytes = 50ull * 1024 * 1024;
};

struct DownloadResult {
    enum class Kind { None, Protocol, Network, Timeout, TooLarge, File };
    Kind error = Kind::None;
    long status = 0;        // HTTP status, 0 without a response
    std::string message;    // the error's text, "" without one
    std::string etag;       // the response's ETag header, as sent
    bool HasError() const { return error != Kind::None; }
};

class IWebClient {
public:
    virtual ~IWebClient() = default;
    // Starts the download; `completed` runs once, on any thread. The destructor cancels a running
    // download and waits for its thread; `completed` is then not called.
    virtual void DownloadFileAsync(const DownloadRequest& request, std::function<void(DownloadResult)> completed) = 0;
};

class CurlWebClient : public IWebClient {
public:
    CurlWebClient() = default;
    ~CurlWebClient() override;
    void DownloadFileAsync(const DownloadRequest& request, std::function<void(DownloadResult)> completed) override;
    // One download on the calling thread (the worker's body; tests).
    static DownloadResult Download(const DownloadRequest& request, const std::atomic<bool>* cancel = nullptr);

private:
    std::thread _worker;
    std::atomic<bool> _cancel{false};
};

// A one-shot timer: `fire` runs once after `seconds`, on a timer thread, unless cancelled first.
class IRetryTimer {
public:
    virtual ~IRetryTimer() = default;
    virtual void Start(float seconds, std::function<void()> fire) = 0;
    // Stops a pending timer (no-op when none) and waits for its thread.
    virtual void Cancel() = 0;
};

class ThreadRetryTimer : public IRetryTimer {
public:
    ~ThreadRetryTimer() override;
    void Start(float seconds, std::function<void()> fire) override;
    void Cancel() override;

private:
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _cancelled = false;
};

}  // namespace Quillmoss::CrossPromotionPopup
