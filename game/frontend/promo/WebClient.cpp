/*
 * Downloads one URL into a file with libcurl and provides a cancellable one-shot timer, each on
 * its own thread. Download blocks its caller while curl feeds the body, header and progress
 * callbacks, which share a Transfer on its stack; their flags then decide which error is reported.
 * DownloadFileAsync runs it on a worker and drops the result if cancelled. Both classes join their
 * thread on destruction.
 */
#include "game/frontend/promo/WebClient.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace Quillmoss::CrossPromotionPopup {

namespace {

// State shared by the callbacks of one transfer. They run on the thread inside curl_easy_perform,
// so only the cancel flag needs to be atomic.
struct Transfer {
    FILE* out = nullptr;
    uint64_t written = 0;
    uint64_t maxBytes = 0;
    bool tooLarge = false;
    bool fileError = false;
    std::string etag;
    const std::atomic<bool>* cancel = nullptr;
    // Our own end of a stalled transfer: no byte for `noProgress` ends it as a timeout.
    std::chrono::steady_clock::duration noProgress{};
    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    // No real count is -1, so the first progress call always counts as progress and starts the
    // clock afresh.
    curl_off_t lastBytes = -1;
    bool stalled = false;
};

// Returning fewer bytes than given makes curl abort, and the flag records why. The cap is tested
// before writing: with 90 of 100 bytes written, a chunk of 10 fits and one of 20 is refused whole.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->written + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, n, t->out) != n) {
        t->fileError = true;
        return 0;
    }
    t->written += n;
    return n;
}

// Curl passes one header line per call, without a terminating zero, hence the length-bound view.
// The name is matched without regard to case, and the value keeps its quotes: `ETag: "abc"` stores
// `"abc"`.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    // A new status line (after an interim response) starts a new header block.
    if (line.rfind("HTTP/", 0) == 0) t->etag.clear();
    constexpr std::string_view name = "etag:";
    // The length test keeps line[i] within the line in the loop below.
    if (line.size() > name.size()) {
        bool match = true;
        for (size_t i = 0; i < name.size() && match; ++i) match = std::tolower(static_cast<unsigned char>(line[i])) == name[i];
        if (match) {
            std::string_view value = line.substr(name.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
            t->etag = std::string(value.substr(0, 4096));
        }
    }
    return n;
}

// A nonzero return aborts the transfer. Cancelling sets no flag here, so Download reports it as a
// Network error, which DownloadFileAsync then discards. Time spent without a first byte counts
// towards the stall too.
int OnProgress(void* user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->cancel && t->cancel->load()) return 1;
    auto clock = std::chrono::steady_clock::now();
    if (now != t->lastBytes) {
        t->lastBytes = now;
        t->lastProgress = clock;
    } else if (clock - t->lastProgress > t->noProgress) {
        t->stalled = true;
        return 1;
    }
    return 0;
}

void InitCurlOnce() {
    // A function-local static is initialised once, even when several threads arrive together.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

DownloadResult CurlWebClient::Download(const DownloadRequest& request, const std::atomic<bool>* cancel) {
    InitCurlOnce();
    DownloadResult result;
    Transfer t;
    t.maxBytes = request.maxBytes;
    t.cancel = cancel;
    t.noProgress = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(request.noProgressTimeout));
    // The x mode fails if the file already exists, so a retry to the same path needs the earlier
    // file removed first.
    t.out = std::fopen(request.file.c_str(), "wbx");
    if (!t.out) {
        result.error = DownloadResult::Kind::File;
        result.message = std::string("cannot create ") + request.file + ": " + std::strerror(errno);
        return result;
    }
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    if (!request.ifNoneMatch.empty()) headers = curl_slist_append(headers, ("If-None-Match: " + request.ifNoneMatch).c_str());
    // Curl takes whole seconds here: 2.6 becomes 3 and 0.3 becomes 1, as 0 would select curl's own
    // default connect timeout.
    long seconds = static_cast<long>(request.noProgressTimeout + 0.5f);
    if (seconds < 1) seconds = 1;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed, so its 3xx status ends as a Protocol error below.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Keeps curl from using signals for timeouts, which do not mix with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    // Refuses a too large body early when the server announces its length; OnBody enforces the cap
    // when it does not.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Curl calls the progress function only with this set to 0; cancelling and stall detection
    // depend on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // Closing flushes buffered data, so a full disk may show only here. It also comes before the
    // result is handed on, so the receiver finds the file complete.
    bool closed = std::fclose(t.out) == 0;
    result.etag = t.etag;
    // The flags are tested alongside curl's code and in this order because an abort from a
    // callback surfaces only as a general curl error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = DownloadResult::Kind::TooLarge;
        result.message = "the archive is larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (t.fileError || (code == CURLE_OK && !closed)) {
        result.error = DownloadResult::Kind::File;
        result.message = "cannot write " + request.file;
    } else if (t.stalled || code == CURLE_OPERATION_TIMEDOUT) {
        result.error = DownloadResult::Kind::Timeout;
        result.message = t.stalled ? "no data for " + std::to_string(seconds) + " s" : curl_easy_strerror(code);
    } else if (code != CURLE_OK) {
        result.error = DownloadResult::Kind::Network;
        result.message = curl_easy_strerror(code);
    } else if (result.status != 200) {
        // This includes 304, the answer to a matching If-None-Match; the caller tells it apart by
        // status.
        result.error = DownloadResult::Kind::Protocol;
        result.message = "The remote server returned an error: (" + std::to_string(result.status) + ")";
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

// The flag must be set before the join, so the progress callback can end a running transfer.
CurlWebClient::~CurlWebClient() {
    _cancel = true;
    if (_worker.joinable()) _worker.join();
}

void CurlWebClient::DownloadFileAsync(const DownloadRequest& request, std::function<void(DownloadResult)> completed) {
    // Waits for an earlier download to finish without cancelling it; assigning over a joinable
    // std::thread would end the process.
    if (_worker.joinable()) _worker.join();
    _cancel = false;
    // The request is captured by value because the caller's object may be gone while the worker
    // runs.
    _worker = std::thread([this, request, completed = std::move(completed)] {
        DownloadResult result = Download(request, &_cancel);
        if (!_cancel) completed(std::move(result));
    });
}

ThreadRetryTimer::~ThreadRetryTimer() { Cancel(); }

// Replaces a pending timer: Cancel ends the old thread before the flag is reset for the new one.
void ThreadRetryTimer::Start(float seconds, std::function<void()> fire) {
    Cancel();
    {
        std::lock_guard<std::mutex> hold(_mutex);
        _cancelled = false;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
    _thread = std::thread([this, deadline, fire = std::move(fire)] {
        {
            std::unique_lock<std::mutex> hold(_mutex);
            // Returns true when cancelled and false at the deadline. The predicate is checked
            // before sleeping, so a Cancel that comes before the wait is not missed.
            if (_wake.wait_until(hold, deadline, [this] { return _cancelled; })) return;
        }
        // Runs with the mutex released, so fire may itself call Cancel, which locks it.
        fire();
    });
}

void ThreadRetryTimer::Cancel() {
    {
        std::lock_guard<std::mutex> hold(_mutex);
        _cancelled = true;
    }
    _wake.notify_all();
    // A thread cannot join itself, so a Cancel from inside fire skips the join. From elsewhere it
    // also waits for a fire already running.
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

}  // namespace Quillmoss::CrossPromotionPopup
