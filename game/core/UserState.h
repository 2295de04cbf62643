#pragma once
// UserState: the player's progress and preferences, one record per process, stored whole as one
// JSON text (keys in field order, no whitespace) under the key of STORAGE_ID.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CharacterHelmetId.h"
#include "game/core/CharacterUniformId.h"

class UserState {
public:
    static constexpr const char* STORAGE_ID = "user_state";
    static constexpr int32_t FORMAT_VERSION = 1;
    // The longest stored text read, and its deepest nesting (the record itself nests 3 deep).
    static constexpr size_t MAX_TEXT_BYTES = 2 * 1024 * 1024;
    static constexpr int MAX_DEPTH = 8;

    // One hidden-object collection: its id (the room's), how often it was completed and the
    // items collected since.
    struct Collection {
        std::string id;
        int32_t upgradeLevel = 0;
        std::vector<std::string> collectedItems;

        // Level 0 Default, 1 Bronze, 2 Silver, any other Gold.
        CharacterHelmetId GetHelmetId() const;
        bool operator==(const Collection&) const = default;
    };

    int32_t formatVersion = FORMAT_VERSION;
    std::optional<std::string> language;  // two-letter code, or none
    CharacterUniformId uniform = CharacterUniformId::None;
    int32_t sessions = 0;
    int32_t gameStarts = 0;
    bool musicActive = true;
    bool sfxActive = true;
    std::vector<Collection> collections;
    std::vector<std::string> progressMarker;

    // Appends the marker unless present.
    void AddProgressMarker(std::string_view id);
    // Whether the marker is present (exact, case-sensitive).
    bool HasProgressMarker(std::string_view id) const;
    // The level of the one collection with this id; 0 when there is none or more than one.
    int32_t GetCollectionUpgradeLevel(std::string_view collectionId) const;
    // Adds the item to the first collection of this id (made when missing), unless present.
    void AddItemToCollection(std::string_view itemId, std::string_view collectionId);
    // Takes over every field of `newState`.
    void Update(UserState newState);

    // The stored text: {"formatVersion":1,"language":null,...} with the keys in field order.
    std::string ToJson() const;
    // A new record with the construction defaults, overwritten by every key present in `text`.
    // A value that does not fit its field (wrong type, or a counter or level below 0 or beyond
    // 32 bits) is logged as a warning naming the field, which keeps its default; a bad element
    // of a list is left out the same way. `faults` (when given) receives how many were found.
    // Text that is not a JSON object, or text beyond MAX_TEXT_BYTES or MAX_DEPTH, throws.
    static UserState FromJson(std::string_view text, int* faults = nullptr);
};
