/*
 * Answers requests for a single archive path over TLS and misbehaves on demand, taking one queued
 * answer for each request. The handler runs on httplib's threads while the owner calls the
 * setters, so the archive, ETag, queue and recorded headers are shared under `_mutex`; the request
 * count and the stop flag are atomics. `Start` binds before it launches the listening thread, and
 * `Stop` raises the flag that the deliberately slow bodies watch, then joins that thread.
 */
#include "PromoServer.h"

#include <httplib.h>

#include <chrono>

namespace promo {

bool ParseAnswer(const std::string& name, Answer& answer) {
    static const std::pair<const char*, Answer> names[] = {
        {"normal", Answer::Normal}, {"error", Answer::Error}, {"drop", Answer::Drop}, {"slow", Answer::Slow}, {"stall", Answer::Stall}};
    for (auto [n, a] : names)
        if (name == n) {
            answer = a;
            return true;
        }
    return false;
}

PromoServer::PromoServer(const std::string& certFile, const std::string& keyFile)
    : _server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
    // One request per connection: a client must reconnect for its next request.
    _server->set_keep_alive_max_count(1);
    _server->Get(R"(/cross-promo-popup/([A-Za-z0-9._-]+)/gps/Data.zip)", [this](const httplib::Request& req, httplib::Response& res) {
        ++_requests;
        Answer answer = Answer::Normal;
        // Copied under the lock, so a later `SetArchive` can't change a response in progress and
        // the lock isn't held through a slow body.
        std::string archive, etag;
        {
            std::lock_guard<std::mutex> hold(_mutex);
            if (!_queue.empty()) {
                answer = _queue.front();
                _queue.pop_front();
            }
            // Recorded for failing answers too; a request without the header adds an empty string,
            // so entries line up with requests.
            _ifNoneMatch.push_back(req.get_header_value("If-None-Match"));
            archive = _archive;
            etag = _etag;
        }
        if (answer == Answer::Error) {
            res.status = 500;
            res.set_content("server error", "text/plain");
            return;
        }
        // Only `Normal` can become a 304: a queued `Drop`, `Slow` or `Stall` sends its body even
        // when the ETag matches.
        if (answer == Answer::Normal && !etag.empty() && req.get_header_value("If-None-Match") == etag) {
            res.status = 304;
            res.set_header("ETag", etag);
            return;
        }
        res.status = 200;
        if (!etag.empty()) res.set_header("ETag", etag);
        if (answer == Answer::Normal) {
            res.set_content(archive, "application/zip");
            return;
        }
        // The provider runs after this handler has returned, so the body lives in a shared pointer
        // that the lambda holds.
        auto body = std::make_shared<std::string>(std::move(archive));
        // httplib calls this again with the offset reached so far until the announced size is
        // sent; returning false aborts the response.
        res.set_content_provider(body->size(), "application/zip", [this, body, answer](size_t offset, size_t, httplib::DataSink& sink) {
            if (answer == Answer::Drop) {
                if (offset > 0) return false;  // closes the connection in mid-body
                sink.write(body->data(), body->size() / 2);
                return true;
            }
            if (answer == Answer::Stall) {
                if (offset == 0) {
                    sink.write(body->data(), 16);
                    return true;
                }
                // 600 waits of 100 ms make the 60 s limit; the short steps let `Stop` or a
                // departed client end the wait early.
                for (int i = 0; i < 600 && !_stopping && sink.is_writable(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return false;
            }
            // A body of 40000 bytes goes out as 16384, 16384 and 7232, with a pause before the
            // second and third pieces.
            size_t n = std::min<size_t>(body->size() - offset, 16 * 1024);
            if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            sink.write(body->data() + offset, n);
            return !_stopping;
        });
    });
}

PromoServer::~PromoServer() { Stop(); }

bool PromoServer::valid() const { return _server->is_valid(); }

int PromoServer::Start(int port) {
    if (!_server->is_valid()) return -1;
    // Binding on the caller's thread lets a failure or the chosen port be returned at once.
    int bound = port == 0 ? _server->bind_to_any_port("127.0.0.1") : (_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) return -1;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    return bound;
}

void PromoServer::Stop() {
    // Raised before the join, which would otherwise wait for a stalled body to run out. The
    // `joinable` check lets the destructor call this again after an explicit `Stop`.
    _stopping = true;
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
}

void PromoServer::SetArchive(std::string bytes, std::string etag) {
    std::lock_guard<std::mutex> hold(_mutex);
    _archive = std::move(bytes);
    _etag = std::move(etag);
}

void PromoServer::QueueAnswers(const std::vector<Answer>& answers) {
    std::lock_guard<std::mutex> hold(_mutex);
    // Appends, so answers still waiting from an earlier call are used first.
    _queue.insert(_queue.end(), answers.begin(), answers.end());
}

std::vector<std::string> PromoServer::ifNoneMatchSeen() const {
    std::lock_guard<std::mutex> hold(_mutex);
    return _ifNoneMatch;
}

}  // namespace promo
