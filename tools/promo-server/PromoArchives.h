#pragma once
// Promotion archives for the local promotion server and the tests: a content folder packed as
// "Data.zip" (its files under the top folder "Data"), and hostile archives of each kind the game
// must refuse.

#include <map>
#include <string>
#include <vector>

namespace promo {

// Files of an archive: entry name -> contents.
using Entries = std::map<std::string, std::string>;

// Packs `entries` into a zip file's bytes (deflated).
std::string PackEntries(const Entries& entries);
// Packs the files of `folder` under "Data/".
std::string PackFolder(const std::string& folder);

// The hostile kinds: "zip-slip", "absolute", "backslash", "drive-letter", "symlink", "bomb",
// "ratio", "too-many", "no-index", "truncated".
const std::vector<std::string>& HostileKinds();
// An archive of one hostile kind; "" for an unknown kind.
std::string HostileArchive(const std::string& kind);

}  // namespace promo
