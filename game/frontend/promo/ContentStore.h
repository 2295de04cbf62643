#pragma once
// The promotion content's folders under the persistent data folder, and its crash-safe install.
// The new content replaces the old by two renames: "Current" -> "Previous", then the unpacked
// folder -> "Current", then "Previous" is removed. A rename is atomic, so after a crash at any
// moment "Current" is the old content or the new one, whole, or missing with the old one kept as
// "Previous"; RecoverInterruptedInstall, run at start-up, finishes or undoes such an install.

#include <optional>
#include <string>

namespace Quillmoss::CrossPromotionPopup {

class ContentStore {
public:
    static constexpr const char* BASE_DIRECTORY = "CrossPromotionPopup/";
    static constexpr const char* TMP_DIRECTORY = "TMP/";
    static constexpr const char* TMP_ZIP_FILE_BASENAME = "Data";
    static constexpr const char* FINAL_DIRECTORY = "Current";
    static constexpr const char* PREVIOUS_DIRECTORY = "Previous";
    static constexpr const char* ETAG_FILENAME = "etag";

    explicit ContentStore(std::string persistentDataFolder);

    const std::string& persistentDataFolder() const { return _root; }
    std::string baseDirectory() const;     // <root>/CrossPromotionPopup
    std::string tmpDirectory() const;      // <base>/TMP
    std::string tmpZipFile() const;        // <base>/TMP/Data.zip
    std::string tmpDataDirectory() const;  // <base>/TMP/Data
    std::string finalDirectory() const;    // <base>/Current
    std::string previousDirectory() const;
    // "CrossPromotionPopup/Current", relative to the persistent data folder.
    static std::string RelativeContentPath();

    bool CreateBaseDirectory() const;
    // Finishes (removes a left "Previous" beside "Current") or undoes (puts "Previous" back as
    // "Current") an install a crash cut short. Logs what it did.
    void RecoverInterruptedInstall() const;
    bool HasInstalledContent() const;
    // The installed content's ETag; none without content or file.
    std::optional<std::string> ReadInstalledETag() const;
    // Writes `etag` into the unpacked folder, synced, so it is installed with the content.
    bool WriteETag(const std::string& folder, const std::string& etag, std::string* problem) const;
    // Swaps `folder` in as "Current" (see above). On failure the old content stays installed.
    bool Install(const std::string& folder, std::string* problem) const;
    // Removes the TMP folder with everything in it; true when it is gone.
    bool RemoveTmp() const;

private:
    std::string _root;
};

}  // namespace Quillmoss::CrossPromotionPopup
