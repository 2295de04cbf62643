#pragma once
// Unpacking of the downloaded promotion archive (libzip). The archive comes from the network, so
// everything in it is checked before a byte is written: entry names that could leave the target
// folder, links and special files, encrypted entries, the entry count, the unpacked sizes and the
// compression ratio. Files are created new (never through an existing name or link) and synced.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillmoss::CrossPromotionPopup {

struct ArchiveLimits {
    size_t maxEntries = 1000;
    uint64_t maxTotalBytes = 50ull * 1024 * 1024;
    uint64_t maxEntryBytes = 20ull * 1024 * 1024;
    uint64_t maxRatio = 100;  // unpacked size per packed byte of one entry
};

struct ExtractOutcome {
    bool ok = false;
    std::string problem;  // why the archive was refused or failed; empty when ok
};

// Why an entry name is refused ("", when it is safe): "..", absolute, backslash, drive letter,
// control characters, empty.
std::string UnsafeEntryNameReason(std::string_view name);
// Entries of the packer's own ("__MACOSX", ".DS_Store") that are skipped.
bool IsSkippedEntry(std::string_view name);
// An ETag the game keeps: 1 to 256 printable ASCII characters.
bool IsAcceptableETag(std::string_view etag);
inline constexpr size_t MAX_ETAG_LENGTH = 256;

// Unpacks the archive at `zipPath` into the existing folder `destination`, logging each entry as
// "[DataService::ExtractFiles] file={0} result={1}". Stops at the first failing entry; the
// archive is closed in every case. What was written before a failure stays in `destination`.
ExtractOutcome ExtractArchive(const std::string& zipPath, const std::string& destination, const ArchiveLimits& limits = {});
// The same for an archive held in memory (the fuzz target).
ExtractOutcome ExtractArchiveFromMemory(const void* data, size_t size, const std::string& destination, const ArchiveLimits& limits = {});

}  // namespace Quillmoss::CrossPromotionPopup
