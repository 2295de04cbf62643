#pragma once
// A local promotion server (cpp-httplib, TLS): serves one archive as
// /cross-promo-popup/<app>/gps/Data.zip with its ETag, answers 304 to a matching If-None-Match,
// and, on request, answers with server errors, drops the connection in mid-body, sends the body
// slowly or stalls. Used by the tests and by tools/promo-server/promo-server for people.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace promo {

enum class Answer {
    Normal,  // 200 with the archive (or 304 when the ETag matches)
    Error,   // 500
    Drop,    // 200, half the body, then the connection is closed
    Slow,    // 200, the body in small pieces 50 ms apart
    Stall,   // 200, a few bytes, then nothing until the client gives up (at most 60 s)
};
// "normal", "error", "drop", "slow", "stall"; false for another name.
bool ParseAnswer(const std::string& name, Answer& answer);

class PromoServer {
public:
    PromoServer(const std::string& certFile, const std::string& keyFile);
    ~PromoServer();
    bool valid() const;
    // Listens on 127.0.0.1 (`port` 0: any free port) on a thread of its own; returns the port or -1.
    int Start(int port = 0);
    void Stop();

    void SetArchive(std::string bytes, std::string etag);
    // Answers for the next requests, in order; after them every request gets `Normal`.
    void QueueAnswers(const std::vector<Answer>& answers);
    int requests() const { return _requests; }
    std::vector<std::string> ifNoneMatchSeen() const;

private:
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::string _archive, _etag;
    std::deque<Answer> _queue;
    std::vector<std::string> _ifNoneMatch;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
};

}  // namespace promo
