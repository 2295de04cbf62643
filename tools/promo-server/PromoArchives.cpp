/*
 * Builds zip archives in memory and returns their bytes as strings. Ordinary archives come from a
 * set of named entries or from a folder on disk; the others are deliberately malformed or extreme
 * samples, chosen by kind. They all go through Pack, which writes entry names exactly as given,
 * and this is what lets the samples carry unusual paths. Failures in libzip's open, add and close
 * steps are thrown as runtime_error.
 */
#include "PromoArchives.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>

namespace promo {

namespace {

// For a symlink the data is the link's target path; a stored entry is written without compression.
struct Entry {
    std::string name;
    std::string data;
    bool symlink = false;
    bool stored = false;
};

std::string Pack(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open_from_source failed");
    // Closing the archive drops its reference to the buffer, so a second one is taken here to read
    // the result afterwards.
    zip_source_keep(buffer);
    for (const Entry& e : entries) {
        // The 0 means that libzip neither copies nor frees the data. It is read only in zip_close,
        // so the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
        zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it
            // still has to be freed here.
            zip_source_free(source);
            throw std::runtime_error("zip_file_add failed for " + e.name);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        // Unix file modes sit in the upper 16 bits of a zip entry's external attributes, hence the
        // shift.
        if (e.symlink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    // The compressing and writing happen here, so the buffer has its final size only after this
    // call.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
    std::string out;
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    out.resize(static_cast<size_t>(size));
    zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

const std::string kPage = "<html><body><p>Hello</p></body></html>";

}  // namespace

std::string PackEntries(const Entries& entries) {
    std::vector<Entry> list;
    for (const auto& [name, data] : entries) list.push_back({name, data});
    return Pack(list);
}

std::string PackFolder(const std::string& folder) {
    Entries entries;
    namespace fs = std::filesystem;
    // Only regular files are packed, so empty folders leave no trace. A folder that can't be
    // opened throws.
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        entries["Data/" + fs::relative(item.path(), folder).generic_string()] = s.str();
    }
    return PackEntries(entries);
}

// These names have to match the cases in HostileArchive, which returns an empty string for a kind
// it doesn't know.
const std::vector<std::string>& HostileKinds() {
    static const std::vector<std::string> kinds = {"zip-slip", "absolute", "backslash", "drive-letter", "symlink",
                                                   "bomb",     "ratio",    "too-many",  "no-index",     "truncated"};
    return kinds;
}

std::string HostileArchive(const std::string& kind) {
    // Every kind except "no-index" keeps this ordinary page, so a sample differs from a plain
    // archive in one respect only.
    std::vector<Entry> e = {{"Data/index.html", kPage}};
    // The path kinds differ just in the second entry's name. The zero-filled entries, 30 MiB and 1
    // MiB, deflate to a tiny fraction of their size, and "too-many" adds 1001 one-byte files to
    // the page, 1002 entries in all.
    if (kind == "zip-slip") e.push_back({"Data/../../escaped.txt", "out"});
    else if (kind == "absolute") e.push_back({"/tmp/rh_promo_absolute.txt", "out"});
    else if (kind == "backslash") e.push_back({"Data\\..\\..\\escaped.txt", "out"});
    else if (kind == "drive-letter") e.push_back({"C:/escaped.txt", "out"});
    else if (kind == "symlink") e.push_back({"Data/link", "/etc/passwd", true});
    else if (kind == "bomb") e.push_back({"Data/bomb.bin", std::string(30u * 1024 * 1024, '\0')});
    else if (kind == "ratio") e.push_back({"Data/zeros.bin", std::string(1024 * 1024, '\0')});
    else if (kind == "too-many")
        for (int i = 0; i < 1001; ++i) e.push_back({"Data/f" + std::to_string(i) + ".txt", "x", false, true});
    else if (kind == "no-index") e = {{"Data/other.html", kPage}};
    else if (kind == "truncated") {
        std::string noise(200000, ' ');
        // The fixed seed gives the same letters on every run. Random letters deflate poorly, so
        // the archive stays large and the cut at half its length falls inside this entry's data.
        unsigned state = 12345;
        for (char& c : noise) c = static_cast<char>('a' + ((state = state * 1103515245u + 12345u) >> 16) % 26);
        e.push_back({"Data/big.txt", noise});
        std::string whole = Pack(e);
        // A zip's central directory stands at the end of the file, so the first half lacks it.
        return whole.substr(0, whole.size() / 2);
    } else return "";
    return Pack(e);
}

}  // namespace promo
