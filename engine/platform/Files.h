#pragma once
// Files: bounded reads of outside files, checked writes, and keeping damaged files aside.
// Every reader of data that a user or a broken disk can hand the game goes through ReadFile,
// which opens only regular files (never a FIFO, a device or a folder) and stops at a size limit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What came of reading a file.
enum class ReadStatus {
    Ok,          // the whole file is in `text`
    Missing,     // no such file
    NotRegular,  // a folder, FIFO, device or socket: not opened
    TooLarge,    // larger than the limit: not read
    ReadError,   // present but unreadable (permissions, I/O error)
};

struct FileText {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    std::string problem;  // why the read failed, for a log line ("permission denied")
};

// Reads the regular file at `path` whole when it holds at most `maxBytes` bytes. Symlinks are
// followed; what they point at must be a regular file too.
FileText ReadFile(const std::string& path, size_t maxBytes);

// Writes `text` to `path` (replacing it) and checks every step: open, write, flush, close.
// Returns false and fills `problem` when any step fails (a full disk, a missing folder).
bool WriteFile(const std::string& path, std::string_view text, std::string* problem = nullptr);
// Writes `text` to a temporary file beside `path` and renames it over `path`, so that `path` is
// either the old file or the whole new one, never a part; the temporary file is removed when a
// step fails. A `path` that is a device or pipe is written directly. Returns false and fills
// `problem` as WriteFile does.
bool WriteFileWhole(const std::string& path, std::string_view text, std::string* problem = nullptr);

// Flushes a folder's entries to disk, so that a rename inside it survives a power loss.
bool SyncFolder(const std::string& folder);

// How many kept-aside copies of one file KeepAside leaves; older ones are removed.
inline constexpr int KEPT_ASIDE_MAX = 3;

// Moves the damaged file `path` aside under a name no other kept copy has (path + ".broken",
// ".broken.2", ...), removing the oldest copies beyond KEPT_ASIDE_MAX. Returns the new name, or
// none (the file then stays where it is, `problem` says why) when the move failed.
std::optional<std::string> KeepAside(const std::string& path, std::string* problem = nullptr);

}  // namespace engine
