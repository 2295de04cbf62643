// promo-server: the local promotion server for trying the popup on one machine.
//
//   promo-server --content FOLDER --cert server.pem --key server.key [--port 8443] [--etag TEXT]
//                [--answers error,error,normal] [--hostile KIND]
//
// Serves FOLDER packed as Data.zip (its files under "Data/") at
// https://127.0.0.1:PORT/cross-promo-popup/<app>/gps/Data.zip. --hostile serves a hostile archive
// instead (zip-slip, absolute, backslash, drive-letter, symlink, bomb, ratio, too-many, no-index,
// truncated); --answers sets how the first requests are answered (normal, error, drop, slow, stall).
#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "PromoArchives.h"
#include "PromoServer.h"

namespace {
// Written by the signal handlers and polled by the main loop; `volatile sig_atomic_t` is a type
// that a handler may write.
volatile std::sig_atomic_t g_stop = 0;
}

int main(int argc, char** argv) {
    std::string content, cert, key, etag, answers, hostile;
    int port = 8443;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the flag and moves `i` past it, so the loop doesn't read the
        // value as a flag. With `--cert` as the last argument it returns false, which leads to the
        // usage text.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string number;
        bool ok = true;
        if (a == "--content") ok = value(content);
        else if (a == "--cert") ok = value(cert);
        else if (a == "--key") ok = value(key);
        else if (a == "--etag") ok = value(etag);
        else if (a == "--answers") ok = value(answers);
        else if (a == "--hostile") ok = value(hostile);
        else if (a == "--port") {
            ok = value(number);
            if (ok) port = std::atoi(number.c_str());
        } else ok = false;
        if (!ok) {
            std::cerr << "usage: promo-server --content FOLDER --cert server.pem --key server.key [--port N] [--etag TEXT]"
                         " [--answers a,b,...] [--hostile KIND]\n";
            return 2;
        }
    }
    // Either source of the archive will do; when both are given, the hostile one is served and the
    // folder isn't read.
    if ((content.empty() && hostile.empty()) || cert.empty() || key.empty()) {
        std::cerr << "promo-server: --content (or --hostile), --cert and --key are needed\n";
        return 2;
    }
    // A packing failure exits with 1, while a wrong command line exits with 2.
    std::string archive;
    try {
        archive = hostile.empty() ? promo::PackFolder(content) : promo::HostileArchive(hostile);
    } catch (const std::exception& e) {
        std::cerr << "promo-server: cannot pack " << content << ": " << e.what() << "\n";
        return 1;
    }
    if (archive.empty()) {
        std::cerr << "promo-server: unknown hostile kind " << hostile << "\n";
        return 2;
    }
    // The double quotes are part of an ETag's syntax. Hashing the contents keeps the tag the same
    // for the same bytes, so a client's cached copy can get a 304 after a restart of this same
    // program. Text from `--etag` is used as given, with no quotes added.
    if (etag.empty()) etag.append("\"").append(std::to_string(std::hash<std::string>{}(archive))).append("\"");
    promo::PromoServer server(cert, key);
    if (!server.valid()) {
        std::cerr << "promo-server: cannot read the certificate or key\n";
        return 1;
    }
    std::vector<promo::Answer> queue;
    std::stringstream list(answers);
    // "error,error,normal" queues three answers. Without `--answers` the loop body doesn't run and
    // the queue stays empty; an empty name, as in "error,,normal", is refused like an unknown one.
    for (std::string name; std::getline(list, name, ',');) {
        promo::Answer answer;
        if (!promo::ParseAnswer(name, answer)) {
            std::cerr << "promo-server: unknown answer " << name << "\n";
            return 2;
        }
        queue.push_back(answer);
    }
    // Archive and answers are set before `Start`, so even the first request finds them.
    server.SetArchive(archive, etag);
    server.QueueAnswers(queue);
    // With `--port 0` the system picks the port, so the message below prints `bound` rather than
    // `port`.
    int bound = server.Start(port);
    if (bound < 0) {
        std::cerr << "promo-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // The handlers only set the flag, because joining a thread or taking a lock isn't allowed
    // inside a signal handler; the main thread notices within about 100 ms and does the shutdown.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    // `std::endl` flushes, so a script reading this through a pipe sees the address while the
    // server runs.
    std::cout << "promo-server: https://127.0.0.1:" << bound << "/ serving " << archive.size() << " bytes, ETag " << etag << std::endl;
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
