/*
 * Unpacks a zip in two passes over one open libzip handle: the first judges every directory entry
 * against the limits, the second writes the files. Both public entry points differ only in how
 * they open the archive; they then hand it to Extract, which owns it from there and discards it on
 * each path. The sizes accepted in the first pass are enforced again while the data is read,
 * because the directory is only a claim about what the packed data will yield. Failures travel
 * back as text in `problem`.
 */
#include "game/frontend/promo/ArchiveExtractor.h"

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Quillmoss::CrossPromotionPopup {

namespace {

// Entries are streamed through a buffer of this size, so memory use does not grow with the entry.
constexpr size_t CHUNK = 64 * 1024;

// Makes every folder of `relative` (a checked name) under `root`, refusing anything on the way
// that is not a real folder.
bool MakeFolders(const std::string& root, std::string_view relative, std::string& problem) {
    std::string path = root;
    size_t start = 0;
    while (true) {
        size_t slash = relative.find('/', start);
        // Only parts followed by a slash become folders: "a/b/c.txt" makes a and a/b and leaves
        // c.txt to the caller, while "a/b/" makes both.
        if (slash == std::string_view::npos) return true;
        std::string_view part = relative.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        path.append("/").append(part);
        if (::mkdir(path.c_str(), 0755) == 0) continue;
        struct stat st {};
        // An existing folder is fine, as entries share parents. lstat does not follow links, so a
        // link that points to a folder is refused here.
        if (errno == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        problem = "cannot make folder " + path + ": " + std::strerror(errno);
        return false;
    }
}

// Writes one entry below `destination`. `size` is the unpacked size the directory gave, and the
// data must match it exactly. After a failure the partly written file stays behind.
bool ExtractEntry(zip_t* archive, zip_uint64_t index, const std::string& name, uint64_t size, const std::string& destination,
                  std::string& problem) {
    if (!MakeFolders(destination, name, problem)) return false;
    if (name.back() == '/') return true;  // a folder entry
    std::string target = destination + "/" + name;
    // O_EXCL also makes the second of two entries with the same name fail, rather than overwrite
    // the first.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot create " + name + ": " + std::strerror(errno);
        return false;
    }
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    bool ok = entry != nullptr;
    if (!ok) problem = std::string("cannot open entry: ") + zip_strerror(archive);
    std::vector<char> buffer(CHUNK);
    uint64_t written = 0;
    while (ok) {
        zip_int64_t n = zip_fread(entry, buffer.data(), buffer.size());
        if (n < 0) {
            problem = std::string("cannot read entry: ") + zip_file_strerror(entry);
            ok = false;
        } else if (n == 0) {
            break;
        } else if ((written += static_cast<uint64_t>(n)) > size) {
            // Counted before the chunk is written, so no more than `size` bytes reach the disk
            // even if the packed data goes on.
            problem = "entry is longer than its directory says";
            ok = false;
        } else {
            for (zip_int64_t done = 0; ok && done < n;) {
                // write may take only part of the chunk: if 40000 of 65536 bytes went out, the
                // next turn sends the remaining 25536 from offset 40000.
                ssize_t w = ::write(fd, buffer.data() + done, static_cast<size_t>(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) {
                    problem = std::string("cannot write: ") + std::strerror(errno);
                    ok = false;
                } else {
                    done += w;
                }
            }
        }
    }
    if (ok && written != size) {
        problem = "entry is shorter than its directory says";
        ok = false;
    }
    if (entry) zip_fclose(entry);
    if (ok && ::fsync(fd) != 0) {
        problem = std::string("cannot sync: ") + std::strerror(errno);
        ok = false;
    }
    // The descriptor is closed after a failure too, but a close error is reported only when
    // nothing failed earlier, so the first problem is the one kept.
    if (::close(fd) != 0 && ok) {
        problem = std::string("cannot close: ") + std::strerror(errno);
        ok = false;
    }
    return ok;
}

// Checks the whole central directory before anything is written.
std::string CheckDirectory(zip_t* archive, const ArchiveLimits& limits) {
    // Returns the first reason to refuse the archive, or an empty string. Entries that will later
    // be skipped are checked and counted as well.
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return "unreadable central directory";
    if (static_cast<uint64_t>(count) > limits.maxEntries)
        return "too many entries (" + std::to_string(count) + ", at most " + std::to_string(limits.maxEntries) + ")";
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks in `valid` which fields it filled in; the name and both sizes are needed by
        // the checks below.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            return "unreadable entry " + std::to_string(i);
        std::string name = st.name;
        if (std::string why = UnsafeEntryNameReason(name); !why.empty()) return "entry name " + name + ": " + why;
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            // Unix packers keep the file mode in the upper 16 bits: attributes 0xA1FF0000 give
            // mode 0120777, a symbolic link. A type of 0 means that none was recorded, and it
            // passes.
            mode_t type = (attributes >> 16) & S_IFMT;
            if (type == S_IFLNK) return "entry " + name + " is a symbolic link";
            if (type != 0 && type != S_IFREG && type != S_IFDIR) return "entry " + name + " is a special file";
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) return "entry " + name + " is encrypted";
        if (st.size > limits.maxEntryBytes) return "entry " + name + " unpacks to " + std::to_string(st.size) + " bytes";
        // Multiplying rather than dividing lets an empty entry with 0 packed bytes through. With a
        // ratio of 100, 10 packed bytes may unpack to 1000 bytes but not to 1001.
        if (st.size > st.comp_size * limits.maxRatio) return "entry " + name + " has a compression ratio above " + std::to_string(limits.maxRatio);
        total += st.size;
        // Tested after each addition, so the sum never runs past the limit by more than one
        // entry's size.
        if (total > limits.maxTotalBytes) return "the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes";
    }
    return "";
}

ExtractOutcome Extract(zip_t* archive, const std::string& destination, const ArchiveLimits& limits) {
    ExtractOutcome out;
    out.problem = CheckDirectory(archive, limits);
    if (!out.problem.empty()) {
        // zip_discard closes the archive without writing anything back to it.
        zip_discard(archive);
        return out;
    }
    zip_int64_t count = zip_get_num_entries(archive, 0);
    out.ok = true;
    for (zip_int64_t i = 0; out.ok && i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Reads the same open directory as the first pass, so the name and size are those already
        // checked.
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        std::string name = st.name;
        if (IsSkippedEntry(name)) continue;
        out.ok = ExtractEntry(archive, static_cast<zip_uint64_t>(i), name, st.size, destination, out.problem);
        engine::Log::Info("[DataService::ExtractFiles] file={0} result={1}", name, out.ok);
    }
    zip_discard(archive);
    return out;
}

}  // namespace

// Works on the name as text, without touching the disk. An empty result means that no rule was
// broken.
std::string UnsafeEntryNameReason(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.find('\\') != std::string_view::npos) return "backslash";
    if (name.front() == '/') return "absolute path";
    if (name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        return "drive letter";
    // Taken as unsigned so that the bytes of UTF-8 names, 0x80 and above, do not turn negative and
    // count as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "control character";
    for (size_t start = 0; start <= name.size();) {
        size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        // Whole parts are compared: "a/../b" is refused, while "a..b" and "..." pass.
        if (name.substr(start, slash - start) == "..") return "parent folder (..)";
        start = slash + 1;
    }
    return "";
}

bool IsSkippedEntry(std::string_view name) {
    // Matches anywhere in the name, so everything below a __MACOSX folder is skipped at any depth.
    return name.find("__MACOSX") != std::string_view::npos || name.find(".DS_Store") != std::string_view::npos;
}

bool IsAcceptableETag(std::string_view etag) {
    if (etag.empty() || etag.size() > MAX_ETAG_LENGTH) return false;
    // Space is allowed, line breaks and bytes outside ASCII are not.
    for (unsigned char c : etag)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

ExtractOutcome ExtractArchive(const std::string& zipPath, const std::string& destination, const ArchiveLimits& limits) {
    int error = 0;
    // ZIP_CHECKCONS makes libzip run extra consistency checks on the archive and fail the open
    // when they do not hold.
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        ExtractOutcome out{false, std::string("cannot open archive: ") + zip_error_strerror(&e)};
        // Only after the message was copied into `out`, since its text belongs to the error
        // object.
        zip_error_fini(&e);
        return out;
    }
    return Extract(archive, destination, limits);
}

ExtractOutcome ExtractArchiveFromMemory(const void* data, size_t size, const std::string& destination, const ArchiveLimits& limits) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free `data`: it stays the caller's and must remain valid until
    // this call returns.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        // A failed open leaves the source with us; after a successful one the archive owns it and
        // frees it when discarded.
        if (source) zip_source_free(source);
        ExtractOutcome out{false, std::string("cannot open archive: ") + zip_error_strerror(&error)};
        zip_error_fini(&error);
        return out;
    }
    zip_error_fini(&error);
    return Extract(archive, destination, limits);
}

}  // namespace Quillmoss::CrossPromotionPopup
