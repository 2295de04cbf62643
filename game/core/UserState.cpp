/*
 * Holds the player's record in memory and converts it to and from JSON text. FromJson checks size
 * and depth, parses, then passes each value present through a strict reader that throws on a wrong
 * type; ToJson writes the same keys back. The editing methods work on plain lists and keep entries
 * unique by searching before they append. A new field has to be added to Update, ToJson and
 * FromJson alike, or it is lost on the way.
 */
#include "game/core/UserState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/platform/JsonLimits.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// A value as it appears in a failure message: its JSON text, cut short when long.
std::string Shown(const json& value) {
    std::string text = value.dump();
    // Up to 64 bytes stay whole; a text of 65 becomes 60 bytes plus the four of the ending, so the
    // result never exceeds 64.
    return text.size() <= 64 ? text : text.substr(0, 60) + " ...";
}

int32_t ReadInt(const json& value, const char* key) {
    if (value.is_number_integer()) {
        // The parser stores non-negative numbers as unsigned and negative ones as signed, so each
        // kind is compared in its own type. 2147483648 is refused here instead of wrapping to a
        // negative number in the cast.
        if (value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                       : (value.get<int64_t>() >= std::numeric_limits<int32_t>::min() && value.get<int64_t>() <= std::numeric_limits<int32_t>::max()))
            return static_cast<int32_t>(value.get<int64_t>());
    }
    // Reached by integers out of range and by everything else, including 1.0, which JSON parsing
    // yields as a floating-point number.
    throw std::invalid_argument(std::string("value of '") + key + "' is not a 32-bit integer: " + Shown(value));
}

bool ReadBool(const json& value, const char* key) {
    if (!value.is_boolean()) throw std::invalid_argument(std::string("value of '") + key + "' is not a boolean: " + Shown(value));
    return value.get<bool>();
}

std::string ReadString(const json& value, const char* key) {
    if (!value.is_string()) throw std::invalid_argument(std::string("value of '") + key + "' is not a string: " + Shown(value));
    return value.get<std::string>();
}

// A list of texts; null reads as an empty list.
std::vector<std::string> ReadStrings(const json& value, const char* key) {
    std::vector<std::string> out;
    if (value.is_null()) return out;
    if (!value.is_array()) throw std::invalid_argument(std::string("value of '") + key + "' is not a list: " + Shown(value));
    for (const json& element : value) out.push_back(ReadString(element, key));
    return out;
}

UserState::Collection ReadCollection(const json& value) {
    if (!value.is_object()) throw std::invalid_argument("a collection is not an object: " + Shown(value));
    UserState::Collection c;
    // A null id counts as missing and leaves the id empty, whereas a null upgradeLevel throws in
    // ReadInt.
    if (auto it = value.find("id"); it != value.end() && !it->is_null()) c.id = ReadString(*it, "id");
    if (auto it = value.find("upgradeLevel"); it != value.end()) c.upgradeLevel = ReadInt(*it, "upgradeLevel");
    if (auto it = value.find("collectedItems"); it != value.end()) c.collectedItems = ReadStrings(*it, "collectedItems");
    return c;
}

}  // namespace

CharacterHelmetId UserState::Collection::GetHelmetId() const {
    switch (upgradeLevel) {
        case 0: return CharacterHelmetId::Default;
        case 1: return CharacterHelmetId::Bronze;
        case 2: return CharacterHelmetId::Silver;
        default: return CharacterHelmetId::Gold;
    }
}

void UserState::AddProgressMarker(std::string_view id) {
    if (!HasProgressMarker(id)) progressMarker.emplace_back(id);
}

bool UserState::HasProgressMarker(std::string_view id) const {
    return std::find(progressMarker.begin(), progressMarker.end(), id) != progressMarker.end();
}

// Walks the whole list instead of stopping at the first match, because duplicates have to be
// noticed: two entries of one id with levels 1 and 2 give 0, not 1.
int32_t UserState::GetCollectionUpgradeLevel(std::string_view collectionId) const {
    const Collection* match = nullptr;
    int count = 0;
    for (const Collection& c : collections) {
        if (c.id == collectionId) {
            match = &c;
            ++count;
        }
    }
    return count == 1 ? match->upgradeLevel : 0;
}

void UserState::AddItemToCollection(std::string_view itemId, std::string_view collectionId) {
    auto it = std::find_if(collections.begin(), collections.end(), [&](const Collection& c) { return c.id == collectionId; });
    if (it == collections.end()) {
        collections.push_back(Collection{std::string(collectionId), 0, {}});
        // push_back may move the list's storage and invalidate the iterator, so it is taken again
        // from the new last element.
        it = collections.end() - 1;
    }
    // Collecting an item twice changes nothing. The upgrade level is not touched here, however
    // many items the list holds.
    if (std::find(it->collectedItems.begin(), it->collectedItems.end(), itemId) == it->collectedItems.end())
        it->collectedItems.emplace_back(itemId);
}

// Assigns into the existing object, so the references that commands hold to the shared state stay
// valid. The parameter is this method's own copy, which is why its lists can be moved out.
void UserState::Update(UserState newState) {
    formatVersion = newState.formatVersion;
    language = std::move(newState.language);
    uniform = newState.uniform;
    sessions = newState.sessions;
    gameStarts = newState.gameStarts;
    musicActive = newState.musicActive;
    sfxActive = newState.sfxActive;
    collections = std::move(newState.collections);
    progressMarker = std::move(newState.progressMarker);
}

std::string UserState::ToJson() const {
    // The ordered variant keeps keys as inserted; the plain json type would sort them by name.
    ordered_json out = ordered_json::object();
    out["formatVersion"] = formatVersion;
    // No language is written as an explicit null, which FromJson reads back as none.
    out["language"] = language ? ordered_json(*language) : ordered_json(nullptr);
    // Stored as a number, so renumbering the enumeration would change the meaning of records
    // already saved.
    out["uniform"] = static_cast<int32_t>(uniform);
    out["sessions"] = sessions;
    out["gameStarts"] = gameStarts;
    out["musicActive"] = musicActive;
    out["sfxActive"] = sfxActive;
    ordered_json list = ordered_json::array();
    for (const Collection& c : collections) {
        ordered_json entry = ordered_json::object();
        entry["id"] = c.id;
        entry["upgradeLevel"] = c.upgradeLevel;
        entry["collectedItems"] = c.collectedItems;
        list.push_back(std::move(entry));
    }
    out["collections"] = std::move(list);
    out["progressMarker"] = progressMarker;
    return out.dump();
}

UserState UserState::FromJson(std::string_view text) {
    // Runs before the parse, so an oversized or too deeply nested text is refused before a tree is
    // built from it.
    engine::CheckJsonLimits(text, {MAX_TEXT_BYTES, MAX_DEPTH});
    json data = json::parse(text);
    if (!data.is_object()) throw std::invalid_argument("the player state is not a JSON object: " + Shown(data));
    // Starts from the defaults, so {"sessions":4} gives 4 sessions, music and effects on, and no
    // collections. A throw further down discards this local record whole.
    UserState state;
    if (auto it = data.find("formatVersion"); it != data.end()) state.formatVersion = ReadInt(*it, "formatVersion");
    if (auto it = data.find("language"); it != data.end()) {
        if (it->is_null()) state.language.reset();
        else state.language = ReadString(*it, "language");
    }
    if (auto it = data.find("uniform"); it != data.end()) state.uniform = static_cast<CharacterUniformId>(ReadInt(*it, "uniform"));
    if (auto it = data.find("sessions"); it != data.end()) state.sessions = ReadInt(*it, "sessions");
    if (auto it = data.find("gameStarts"); it != data.end()) state.gameStarts = ReadInt(*it, "gameStarts");
    if (auto it = data.find("musicActive"); it != data.end()) state.musicActive = ReadBool(*it, "musicActive");
    if (auto it = data.find("sfxActive"); it != data.end()) state.sfxActive = ReadBool(*it, "sfxActive");
    // Null reads as no collections, as ReadStrings does for the markers; any other value that is
    // not a list throws.
    if (auto it = data.find("collections"); it != data.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("value of 'collections' is not a list: " + Shown(*it));
        // Entries are taken in stored order without merging equal ids; AddItemToCollection then
        // uses the first of them.
        for (const json& element : *it) state.collections.push_back(ReadCollection(element));
    }
    if (auto it = data.find("progressMarker"); it != data.end()) state.progressMarker = ReadStrings(*it, "progressMarker");
    return state;
}
