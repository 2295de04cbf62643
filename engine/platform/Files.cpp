/*
 * Reads, writes and sets aside files with POSIX calls and stdio, reporting most failures as a
 * status or a text taken from errno. A read checks the path, opens it, checks the opened file
 * again and counts the bytes it really gets. WriteFileWhole builds on WriteFile: the text goes to
 * a neighbour file, which then takes the final name by a rename. KeepAside gives a damaged file
 * the next number, moves it without replacing anything, syncs the folder and only then prunes old
 * copies.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

FileText Failed(ReadStatus status, std::string problem) {
    FileText result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

std::string TooLargeProblem(size_t maxBytes) { return "larger than the limit of " + std::to_string(maxBytes) + " bytes"; }

// The number of a kept-aside copy: "NAME.broken" is 1, "NAME.broken.N" is N; 0 for other names.
int KeptNumber(const std::string& name, const std::string& base) {
    if (name == base) return 1;
    if (name.size() <= base.size() + 1 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') return 0;
    int number = 0;
    for (size_t i = base.size() + 1; i < name.size(); ++i) {
        // The bound is tested before the multiplication: the largest result is 100000000 * 10 + 9,
        // which fits an int, and a further digit gives 0.
        if (name[i] < '0' || name[i] > '9' || number > 100000000) return 0;
        number = number * 10 + (name[i] - '0');
    }
    // 1 belongs to the name without a number, so "NAME.broken.1" is not taken for a kept copy.
    return number >= 2 ? number : 0;
}

// Renames without replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors lead to the fallback; others, EEXIST among them, go back to the caller
    // in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: link, which refuses an existing name, then unlink.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

}  // namespace

FileText ReadFile(const std::string& path, size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Failed(ReadStatus::Missing, "no such file");
        return Failed(ReadStatus::ReadError, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) return Failed(ReadStatus::NotRegular, S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    // An early refusal by the reported size; exactly maxBytes still passes. The loop below counts
    // again, as the file may grow meanwhile.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return Failed(ReadStatus::TooLarge, TooLargeProblem(maxBytes));
    // Non-blocking, so that a FIFO swapped in after the check cannot hold the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failed(errno == ENOENT ? ReadStatus::Missing : ReadStatus::ReadError, std::strerror(errno));
    FileText result;
    // The path may name another file since the stat, so the type is checked again on the
    // descriptor, which stays with the file it opened.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failed(ReadStatus::NotRegular, "not a regular file");
    }
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return Failed(ReadStatus::ReadError, std::strerror(error));
        }
        if (n == 0) break;
        // Tested before appending, so `text` never exceeds the limit: with maxBytes 100000, a
        // first read of 65536 fits and a second of 40000 is refused.
        if (result.text.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return Failed(ReadStatus::TooLarge, TooLargeProblem(maxBytes));
        }
        result.text.append(buffer.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

bool WriteFile(const std::string& path, std::string_view text, std::string* problem) {
    auto fail = [&](const char* step) {
        if (problem) *problem = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail("cannot open");
    // stdio buffers the text, so a full disk may show only at the flush or the close, and all
    // three results count. The stream is closed even after a failure; the errors are saved because
    // later calls can change errno, which `fail` reads.
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    int writeError = errno;
    bool flushed = std::fflush(f) == 0;
    int flushError = errno;
    bool closed = std::fclose(f) == 0;
    if (!written) {
        errno = writeError;
        return fail("cannot write");
    }
    if (!flushed) {
        errno = flushError;
        return fail("cannot write");
    }
    if (!closed) return fail("cannot close");
    return true;
}

bool WriteFileWhole(const std::string& path, std::string_view text, std::string* problem) {
    // A device or pipe is written as it is: nothing can be renamed over it.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return WriteFile(path, text, problem);
    // Beside `path`, so that the rename stays within one file system; the process id keeps two
    // processes from sharing a temporary file.
    const std::string temporary = path + ".part." + std::to_string(::getpid());
    if (!WriteFile(temporary, text, problem)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        if (problem) *problem = std::string("cannot rename: ") + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::optional<std::string> KeepAside(const std::string& path, std::string* problem) {
    const std::string base = path + ".broken";
    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    std::vector<std::pair<int, std::string>> kept;
    int highest = 0;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
        std::string name = (folder / entry.path().filename()).string();
        if (int number = KeptNumber(name, base)) {
            kept.emplace_back(number, name);
            highest = std::max(highest, number);
        }
    }
    std::optional<std::string> aside;
    // Counts on from the highest number: with copies 2 and 4 the next is 5, not the free 3, so a
    // higher number means a newer copy. A name taken in the meantime (EEXIST) leads to the next
    // number; another error ends the search.
    for (int number = highest + 1; number < highest + 100 && !aside; ++number) {
        std::string name = number == 1 ? base : base + "." + std::to_string(number);
        if (RenameNoReplace(path, name)) aside = name;
        else if (errno != EEXIST) break;
    }
    if (!aside) {
        if (problem) *problem = std::strerror(errno);
        return std::nullopt;
    }
    SyncFolder(folder.string());
    // The newest copies stay: drop those numbered below the last KEPT_ASIDE_MAX.
    int newest = KeptNumber(*aside, base);
    // With copies 1, 2 and 3 present and 4 just made, 4 - 3 = 1, so only number 1 goes. A failed
    // move has returned above and costs no old copy.
    for (const auto& [number, name] : kept)
        if (number <= newest - KEPT_ASIDE_MAX) fs::remove(name, ec);
    return aside;
}

}  // namespace engine
