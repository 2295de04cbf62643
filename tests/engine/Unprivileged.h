#pragma once
// Runs a step as a user without special rights, so that file permissions hold even when the
// tests run as root: a forked child drops to "nobody" and sends back what the step returns.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

inline std::string RunUnprivileged(const std::function<std::string()>& step) {
    if (::geteuid() != 0) return step();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string report = (::setgid(65534) == 0 && ::setuid(65534) == 0) ? step() : "cannot drop rights";
        ssize_t written = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return report;
}
