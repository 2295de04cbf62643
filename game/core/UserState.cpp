/*
 * Holds the player's progress in memory and turns it into JSON and back. FromJson throws for text
 * that does not parse or is not an object, but a single bad field only costs that field:
 * FieldReader logs it, counts it and leaves the default. ToJson writes the same keys that FromJson
 * looks up, and Update copies the same set of fields, so a new field has to be added in all three.
 */
#include "game/core/UserState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/JsonLimits.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// A value as it appears in a log line: its JSON text, cut short when long.
std::string Shown(const json& value) {
    // A longer text becomes 60 bytes plus the 4 of the ending, so the result stays within 64
    // bytes.
    std::string text = value.dump();
    return text.size() <= 64 ? text : text.substr(0, 60) + " ...";
}

// Reads the stored record field by field: a value that does not fit its field is reported once,
// by its path, and the field keeps its default; every other field is read.
class FieldReader {
public:
    // Counts every Fault call of one read, left-out list elements included; FromJson hands it to
    // its caller.
    int faults = 0;

    // One warning naming the field; the caller leaves the default in place.
    void Fault(const std::string& path, const char* expected, const json& value) {
        ++faults;
        engine::Log::Warning("[UserState::FromJson] The stored field {0} is not {1} ({2}); it keeps its default", path, expected, Shown(value));
    }

    // A whole number from `lowest` to the 32-bit maximum.
    void Int(const json& value, const std::string& path, int32_t& field, int64_t lowest) {
        // The parser stores non-negative integers as unsigned, so they are compared as uint64_t; a
        // huge value read as int64_t could wrap to a negative and pass. That branch needs no lower
        // check as long as `lowest` is not above 0. With `lowest` 0, 2147483647 is taken, while
        // 2147483648, -1 and 2.0 are faults.
        if (value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                       : value.is_number_integer() && value.get<int64_t>() >= lowest &&
                                             value.get<int64_t>() <= std::numeric_limits<int32_t>::max())
            field = static_cast<int32_t>(value.get<int64_t>());
        else
            Fault(path, lowest < 0 ? "a 32-bit integer" : "a whole number from 0 to 2147483647", value);
    }
    void Bool(const json& value, const std::string& path, bool& field) {
        if (value.is_boolean()) field = value.get<bool>();
        else Fault(path, "true or false", value);
    }
    // A list of texts; null reads as an empty list, an element that is not a text is left out.
    void Strings(const json& value, const std::string& path, std::vector<std::string>& field) {
        // A value of the wrong type returns before the clear, so the field keeps what it had.
        if (!value.is_null() && !value.is_array()) {
            Fault(path, "a list of texts", value);
            return;
        }
        field.clear();
        if (value.is_null()) return;
        for (size_t i = 0; i < value.size(); ++i) {
            // The reported index is the position in the stored list, which can differ from the
            // position in `field` once an element has been left out.
            if (value[i].is_string()) field.push_back(value[i].get<std::string>());
            else Fault(path + "[" + std::to_string(i) + "]", "a text", value[i]);
        }
    }
    // One collection; false (reported) when the element is not an object or its id not a text.
    bool Collection(const json& value, const std::string& path, UserState::Collection& c) {
        // Only a wrong element or a wrong id rejects the collection; a bad level or item list is
        // reported and the rest of the collection is still kept.
        if (!value.is_object()) {
            Fault(path, "a collection object", value);
            return false;
        }
        // Without an id (absent or null) the collection reads as the one of id "".
        if (auto id = value.find("id"); id != value.end() && !id->is_null()) {
            if (!id->is_string()) {
                Fault(path + ".id", "a text", *id);
                return false;
            }
            c.id = id->get<std::string>();
        }
        if (auto it = value.find("upgradeLevel"); it != value.end()) Int(*it, path + ".upgradeLevel", c.upgradeLevel, 0);
        if (auto it = value.find("collectedItems"); it != value.end()) Strings(*it, path + ".collectedItems", c.collectedItems);
        return true;
    }
};

}  // namespace

CharacterHelmetId UserState::Collection::GetHelmetId() const {
    // Level 3 and everything above it give Gold, so a level beyond the last helmet needs no
    // clamping.
    switch (upgradeLevel) {
        case 0: return CharacterHelmetId::Default;
        case 1: return CharacterHelmetId::Bronze;
        case 2: return CharacterHelmetId::Silver;
        default: return CharacterHelmetId::Gold;
    }
}

void UserState::AddProgressMarker(std::string_view id) {
    // Checking first keeps a marker from being listed twice, however often its step is repeated.
    if (!HasProgressMarker(id)) progressMarker.emplace_back(id);
}

bool UserState::HasProgressMarker(std::string_view id) const {
    return std::find(progressMarker.begin(), progressMarker.end(), id) != progressMarker.end();
}

int32_t UserState::GetCollectionUpgradeLevel(std::string_view collectionId) const {
    const Collection* match = nullptr;
    int count = 0;
    for (const Collection& c : collections) {
        if (c.id == collectionId) {
            match = &c;
            ++count;
        }
    }
    // The level counts only when exactly one collection has the id. None gives 0, and so do two
    // with the same id, even at levels 2 and 3.
    return count == 1 ? match->upgradeLevel : 0;
}

void UserState::AddItemToCollection(std::string_view itemId, std::string_view collectionId) {
    // With duplicate ids the first collection receives the item, unlike GetCollectionUpgradeLevel,
    // which answers 0 for them.
    auto it = std::find_if(collections.begin(), collections.end(), [&](const Collection& c) { return c.id == collectionId; });
    if (it == collections.end()) {
        collections.push_back(Collection{std::string(collectionId), 0, {}});
        // push_back may move the vector's storage and invalidates the end iterator, so `it` is
        // taken afresh.
        it = collections.end() - 1;
    }
    if (std::find(it->collectedItems.begin(), it->collectedItems.end(), itemId) == it->collectedItems.end())
        it->collectedItems.emplace_back(itemId);
}

void UserState::Update(UserState newState) {
    // The fields are assigned into this object, so references to it, such as the ones commands
    // hold, see the new state. The parameter is a copy of its own, which lets the text and lists
    // be moved out.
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
    // ordered_json writes the keys in the order they are added here, where plain json would sort
    // them by name.
    ordered_json out = ordered_json::object();
    out["formatVersion"] = formatVersion;
    // An unset language is written as null, which FromJson reads back as unset.
    out["language"] = language ? ordered_json(*language) : ordered_json(nullptr);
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

UserState UserState::FromJson(std::string_view text, int* faults) {
    // The limits are checked on the raw text, before the parser builds a tree from it.
    engine::CheckJsonLimits(text, {MAX_TEXT_BYTES, MAX_DEPTH});
    json data = json::parse(text);
    if (!data.is_object()) throw std::invalid_argument("the player state is not a JSON object: " + Shown(data));
    UserState state;
    FieldReader read;
    // A key that is absent is no fault: the field silently keeps its default, so a record without
    // it still loads.
    if (auto it = data.find("formatVersion"); it != data.end()) read.Int(*it, "formatVersion", state.formatVersion, std::numeric_limits<int32_t>::min());
    if (auto it = data.find("language"); it != data.end()) {
        if (it->is_null()) state.language.reset();
        else if (it->is_string()) state.language = it->get<std::string>();
        else read.Fault("language", "a text or null", *it);
    }
    if (auto it = data.find("uniform"); it != data.end()) {
        // Starts from the default because Int leaves its target untouched on a fault; the cast
        // back then restores that default.
        int32_t uniform = static_cast<int32_t>(state.uniform);
        read.Int(*it, "uniform", uniform, std::numeric_limits<int32_t>::min());
        state.uniform = static_cast<CharacterUniformId>(uniform);
    }
    if (auto it = data.find("sessions"); it != data.end()) read.Int(*it, "sessions", state.sessions, 0);
    if (auto it = data.find("gameStarts"); it != data.end()) read.Int(*it, "gameStarts", state.gameStarts, 0);
    if (auto it = data.find("musicActive"); it != data.end()) read.Bool(*it, "musicActive", state.musicActive);
    if (auto it = data.find("sfxActive"); it != data.end()) read.Bool(*it, "sfxActive", state.sfxActive);
    // Null reads as no collections and is not counted as a fault.
    if (auto it = data.find("collections"); it != data.end() && !it->is_null()) {
        if (!it->is_array()) read.Fault("collections", "a list of collections", *it);
        else
            for (size_t i = 0; i < it->size(); ++i) {
                // A fresh collection for each element, so nothing read from one carries over into
                // the next; a rejected one is dropped.
                Collection c;
                if (read.Collection((*it)[i], "collections[" + std::to_string(i) + "]", c)) state.collections.push_back(std::move(c));
            }
    }
    if (auto it = data.find("progressMarker"); it != data.end()) read.Strings(*it, "progressMarker", state.progressMarker);
    // The caller may pass null when it does not need the count.
    if (faults) *faults = read.faults;
    return state;
}
