/*
 * Keeps the promotion content on disk and swaps new content in by renaming folders. The object
 * holds only the root path; everything else is read from the folders on each call, so the disk is
 * the single record of what is installed. The order matters: recovery belongs before the installed
 * content is read, and the ETag is written into the unpacked folder before Install moves that
 * folder in. Folder syncs stand between the steps so that a power loss cannot reorder them.
 */
#include "game/frontend/promo/ContentStore.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/frontend/promo/ArchiveExtractor.h"

namespace Quillmoss::CrossPromotionPopup {

namespace fs = std::filesystem;

namespace {

// Looks at the name itself, not at a link's target, so a link to a folder does not count as a
// folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

// True for a dangling link too, which would still occupy the name.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Syncs every folder of a freshly written tree, so its entries survive a power loss.
void SyncTree(const std::string& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) engine::SyncFolder(it->path().string());
    // The walk above yields only what lies inside, so the top folder is synced separately.
    engine::SyncFolder(folder);
}

}  // namespace

namespace {

// The page's file URL names the folder whole, so a relative data folder is made absolute.
std::string Absolute(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec);
    // An empty name is kept as it is rather than turned into the working directory.
    if (ec || folder.empty()) return folder;
    // With a working directory of /w, "data/./x/" becomes "/w/data/x". The trailing slash is
    // dropped because the paths below append their own.
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

ContentStore::ContentStore(std::string persistentDataFolder) : _root(Absolute(persistentDataFolder)) {}

std::string ContentStore::baseDirectory() const { return _root + "/CrossPromotionPopup"; }
std::string ContentStore::tmpDirectory() const { return baseDirectory() + "/TMP"; }
std::string ContentStore::tmpZipFile() const { return tmpDirectory() + "/" + TMP_ZIP_FILE_BASENAME + ".zip"; }
std::string ContentStore::tmpDataDirectory() const { return tmpDirectory() + "/" + TMP_ZIP_FILE_BASENAME; }
std::string ContentStore::finalDirectory() const { return baseDirectory() + "/" + FINAL_DIRECTORY; }
std::string ContentStore::previousDirectory() const { return baseDirectory() + "/" + PREVIOUS_DIRECTORY; }
std::string ContentStore::RelativeContentPath() { return std::string(BASE_DIRECTORY) + FINAL_DIRECTORY; }

bool ContentStore::CreateBaseDirectory() const {
    std::error_code ec;
    fs::create_directories(baseDirectory(), ec);
    if (ec) engine::Log::Error("[DataService::SetUp] Cannot create folder={0}: {1}", baseDirectory(), ec.message());
    // Judged by what is there afterwards: a folder that already existed is a success, a link or a
    // file in its place is not.
    return IsFolder(baseDirectory());
}

void ContentStore::RecoverInterruptedInstall() const {
    // "Previous" exists only between the first rename and the final removal, so finding it means
    // that an install did not finish.
    if (!Exists(previousDirectory())) return;
    std::error_code ec;
    // With both present the second rename had gone through, so "Current" is the new content and
    // the old copy can go.
    if (IsFolder(finalDirectory())) {
        fs::remove_all(previousDirectory(), ec);
        engine::Log::Warning("[DataService::RecoverInstall] Finished an interrupted install: removed the previous content");
    } else {
        // Something that is not a folder would block the rename that puts the old content back.
        if (Exists(finalDirectory())) fs::remove_all(finalDirectory(), ec);
        fs::rename(previousDirectory(), finalDirectory(), ec);
        engine::Log::Warning("[DataService::RecoverInstall] Undid an interrupted install: the previous content is back");
    }
    if (ec) engine::Log::Error("[DataService::RecoverInstall] Recovery failed: {0}", ec.message());
    engine::SyncFolder(baseDirectory());
}

bool ContentStore::HasInstalledContent() const { return IsFolder(finalDirectory()); }

std::optional<std::string> ContentStore::ReadInstalledETag() const {
    if (!HasInstalledContent()) return std::nullopt;
    engine::FileText file = engine::ReadFile(finalDirectory() + "/" + ETAG_FILENAME, MAX_ETAG_LENGTH);
    if (file.status != engine::ReadStatus::Ok) return std::nullopt;
    // An empty or malformed tag counts as none, the same as when the file is missing.
    if (!IsAcceptableETag(file.text)) {
        engine::Log::Warning("[DataService::GetCurrentETag] Ignoring an unreadable etag file");
        return std::nullopt;
    }
    return file.text;
}

// The tag sits inside the content folder, so one rename installs both and they cannot get out of
// step.
bool ContentStore::WriteETag(const std::string& folder, const std::string& etag, std::string* problem) const {
    std::string path = folder + "/" + ETAG_FILENAME;
    engine::Log::Info("[DataService::WriteETag] Saving etag={0} to path={1}", etag, path);
    std::error_code ec;
    // The archive may have unpacked a folder or something else under this name; only a regular
    // file is replaced.
    if (fs::exists(fs::symlink_status(path, ec)) && !fs::is_regular_file(fs::symlink_status(path, ec))) {
        if (problem) *problem = "the etag name is taken";
        return false;
    }
    if (!engine::WriteFileWhole(path, etag, problem)) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool ContentStore::Install(const std::string& folder, std::string* problem) const {
    // Before any rename: otherwise "Current" could, after a power loss, name a tree whose entries
    // never reached the disk.
    SyncTree(folder);
    std::error_code ec;
    // A rename cannot replace a folder that has something in it, so a leftover "Previous" has to
    // go first.
    if (Exists(previousDirectory())) fs::remove_all(previousDirectory(), ec);
    bool hadContent = Exists(finalDirectory());
    if (hadContent) {
        fs::rename(finalDirectory(), previousDirectory(), ec);
        if (ec) {
            if (problem) *problem = "cannot move the installed content aside: " + ec.message();
            return false;
        }
    }
    // On success `folder` no longer exists under its old name. It must be on the same file system
    // as the base folder, since a rename cannot cross to another.
    fs::rename(folder, finalDirectory(), ec);
    if (ec) {
        if (problem) *problem = "cannot move the new content in: " + ec.message();
        std::error_code back;
        // Puts the old content back at once instead of leaving it to the next start-up.
        if (hadContent) fs::rename(previousDirectory(), finalDirectory(), back);
        engine::SyncFolder(baseDirectory());
        return false;
    }
    engine::SyncFolder(baseDirectory());
    // Only after the sync, so the old copy is not deleted before the renames are on disk. A failed
    // removal does not fail the install: the new content is already in place.
    if (hadContent) fs::remove_all(previousDirectory(), ec);
    return true;
}

bool ContentStore::RemoveTmp() const {
    std::error_code ec;
    fs::remove_all(tmpDirectory(), ec);
    // True as well when there was no TMP folder to begin with.
    return !Exists(tmpDirectory());
}

}  // namespace Quillmoss::CrossPromotionPopup
