// The player state record: its helpers and its stored JSON text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/ProgressMarkerId.h"
#include "game/core/UserState.h"

namespace {

// The exact text of a default-constructed record. It is compared character for character, so a new
// field, another key order or a changed default in UserState breaks both tests that use it: the
// one that stores a fresh record and the one that reads "{}".
const char* FRESH =
    R"({"formatVersion":1,"language":null,"uniform":0,"sessions":0,"gameStarts":0,"musicActive":true,"sfxActive":true,"collections":[],"progressMarker":[]})";

TEST(UserStateTest, FreshRecordIsStoredAsExactlyThisText) { EXPECT_EQ(UserState().ToJson(), FRESH); }

TEST(UserStateTest, FullRecordKeepsKeyOrderAndRoundTrips) {
    UserState s;
    s.language = "sv";
    // The enum is stored by its number, so Uniform2 comes out as 2 in the text below.
    s.uniform = CharacterUniformId::Uniform2;
    s.sessions = 3;
    s.musicActive = false;
    s.AddItemToCollection("mask", "op");
    // The quotes in this item id check the escaping: they must be stored as \" and come back
    // unchanged.
    s.AddItemToCollection("tooth \"big\"", "dentist");
    s.AddProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
    std::string text = s.ToJson();
    EXPECT_EQ(text,
              R"({"formatVersion":1,"language":"sv","uniform":2,"sessions":3,"gameStarts":0,"musicActive":false,"sfxActive":true,)"
              R"("collections":[{"id":"op","upgradeLevel":0,"collectedItems":["mask"]},{"id":"dentist","upgradeLevel":0,"collectedItems":["tooth \"big\""]}],)"
              R"("progressMarker":["prhmvst"]})");
    // Read back and stored again, the text must be identical. The collections are also compared as
    // values, so the check does not rest on ToJson alone.
    UserState back = UserState::FromJson(text);
    EXPECT_EQ(back.ToJson(), text);
    EXPECT_EQ(back.collections, s.collections);
}

TEST(UserStateTest, AbsentKeysKeepTheConstructionDefaults) {
    // The op collection has no collectedItems and the record has a key that UserState does not
    // know. Neither stops the reading, and the missing list becomes an empty one.
    UserState s = UserState::FromJson(R"({"language":"de","collections":[{"id":"op","upgradeLevel":2}],"unknownKey":5})");
    EXPECT_EQ(s.language, std::optional<std::string>("de"));
    EXPECT_TRUE(s.progressMarker.empty());
    EXPECT_TRUE(s.musicActive);
    EXPECT_EQ(s.formatVersion, 1);
    ASSERT_EQ(s.collections.size(), 1u);
    EXPECT_EQ(s.collections[0].upgradeLevel, 2);
    EXPECT_TRUE(s.collections[0].collectedItems.empty());
    EXPECT_EQ(UserState::FromJson("{}").ToJson(), FRESH);
    // For the two lists, null reads like an absent key. An upgradeLevel of null inside a
    // collection is different: the damaged-field test below expects a warning for it.
    EXPECT_TRUE(UserState::FromJson(R"({"progressMarker":null,"collections":null})").progressMarker.empty());
}

// A text whose top level is not an object throws, whether it is broken JSON or valid JSON of
// another kind such as "[]" or "5". A damaged field inside an object is handled differently, with
// a default and a warning, so callers of FromJson need to be ready for both outcomes.
TEST(UserStateTest, TextThatIsNotAnObjectThrows) {
    for (const char* text : {"not json", "", "null", "[]", "\"text\"", "5", "{\"language\":"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(UserState::FromJson(text));
    }
}

// A whole record with one damaged field: that field takes its default with one warning naming
// it, and every other field of the record is read.
TEST(UserStateTest, AFieldThatDoesNotFitTakesItsDefaultWithOneWarningAndTheRestIsKept) {
    const std::string GOOD_COLLECTIONS = R"([{"id":"op","upgradeLevel":2,"collectedItems":["mask"]},{"id":"ward","upgradeLevel":1,"collectedItems":[]}])";
    struct Case {
        const char* key;
        std::string value;        // the damaged value put in place of the good one
        const char* named;        // the field the warning names
        std::string collections;  // what the collections read as afterwards
        std::string markers;
    };
    // What is left of the op collection when its level is damaged: the id and the item stay and
    // the level falls from 2 to 0. WARD follows it in the damaged lists to show that reading goes
    // on after the fault.
    const std::string OP = R"({"id":"op","upgradeLevel":0,"collectedItems":["mask"]})";
    const std::string WARD = R"({"id":"ward","upgradeLevel":1,"collectedItems":[]})";
    const std::string& BOTH = GOOD_COLLECTIONS;
    // The numbers sit at the edges of what a field takes: 3000000000 and 2147483648 are above the
    // largest 32-bit signed integer, 2147483647, while 1e9 would fit by size but is a
    // floating-point number to the JSON library. A collection with a damaged id is dropped whole,
    // whereas a damaged level or item list costs just that field. In a marker list the bad element
    // alone goes.
    const Case cases[] = {
        {"musicActive", R"("yes")", "musicActive", BOTH, R"(["prhmvst","tuth0f"])"},
        {"formatVersion", "1.5", "formatVersion", BOTH, R"(["prhmvst","tuth0f"])"},
        {"sessions", "3000000000", "sessions", BOTH, R"(["prhmvst","tuth0f"])"},
        {"gameStarts", "-4", "gameStarts", BOTH, R"(["prhmvst","tuth0f"])"},
        {"language", "5", "language", BOTH, R"(["prhmvst","tuth0f"])"},
        {"uniform", R"("Uniform1")", "uniform", BOTH, R"(["prhmvst","tuth0f"])"},
        {"collections", "{}", "collections", "[]", R"(["prhmvst","tuth0f"])"},
        {"collections", "[1," + WARD + "]", "collections[0]", "[" + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":7},)" + WARD + "]", "collections[0].id", "[" + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":"op","upgradeLevel":"x","collectedItems":["mask"]},)" + WARD + "]", "collections[0].upgradeLevel", "[" + OP + "," + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":"op","upgradeLevel":null,"collectedItems":["mask"]},)" + WARD + "]", "collections[0].upgradeLevel", "[" + OP + "," + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":"op","upgradeLevel":1e9,"collectedItems":["mask"]},)" + WARD + "]", "collections[0].upgradeLevel", "[" + OP + "," + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":"op","upgradeLevel":2147483648,"collectedItems":["mask"]},)" + WARD + "]", "collections[0].upgradeLevel", "[" + OP + "," + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":"op","upgradeLevel":-1,"collectedItems":["mask"]},)" + WARD + "]", "collections[0].upgradeLevel", "[" + OP + "," + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"collections", R"([{"id":"op","upgradeLevel":2,"collectedItems":"mask"},)" + WARD + "]", "collections[0].collectedItems", R"([{"id":"op","upgradeLevel":2,"collectedItems":[]},)" + WARD + "]", R"(["prhmvst","tuth0f"])"},
        {"progressMarker", R"(["prhmvst",1,"tuth0f"])", "progressMarker[1]", BOTH, R"(["prhmvst","tuth0f"])"},
        {"progressMarker", "true", "progressMarker", BOTH, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        nlohmann::json record = nlohmann::json::parse(
            R"({"formatVersion":1,"language":"sv","uniform":2,"sessions":3,"gameStarts":4,"musicActive":false,"sfxActive":false,"collections":)" +
            GOOD_COLLECTIONS + R"(,"progressMarker":["prhmvst","tuth0f"]})");
        // Copied before the damage is put in, so every field not adjusted below must come back
        // with its good value.
        nlohmann::json expected = record;
        record[c.key] = nlohmann::json::parse(c.value);
        UserState defaults;
        nlohmann::json fresh = nlohmann::json::parse(defaults.ToJson());
        expected["collections"] = nlohmann::json::parse(c.collections);
        expected["progressMarker"] = nlohmann::json::parse(c.markers);
        // A damaged plain field is expected to read as in a fresh record: with gameStarts at -4
        // the result has gameStarts 0, while sessions stays 3. The two lists are left out because
        // their expected contents come from the table.
        if (std::string(c.key) != "collections" && std::string(c.key) != "progressMarker") expected[c.key] = fresh[c.key];

        // Made anew for each case, so the count of one warning below covers this reading alone.
        engine::LogCapture log;
        int faults = 0;
        UserState read = UserState::FromJson(record.dump(), &faults);
        // Compared as parsed JSON, where key order does not matter; the order is checked by the
        // full-record test above.
        EXPECT_EQ(nlohmann::json::parse(read.ToJson()), expected);
        EXPECT_EQ(faults, 1);
        ASSERT_EQ(log.Count("[UserState::FromJson] The stored field "), 1);
        EXPECT_TRUE(log.Contains(std::string("[UserState::FromJson] The stored field ") + c.named + " is not "));
    }
}

TEST(UserStateTest, ProgressMarkersAreUniqueAndCaseSensitive) {
    UserState s;
    s.AddProgressMarker("tuth0f");
    s.AddProgressMarker("tuth0f");
    EXPECT_EQ(s.progressMarker, (std::vector<std::string>{"tuth0f"}));
    EXPECT_TRUE(s.HasProgressMarker("tuth0f"));
    EXPECT_FALSE(s.HasProgressMarker("TUTH0F"));
}

TEST(UserStateTest, CollectionsTakeEachItemOnce) {
    UserState s;
    s.AddItemToCollection("mask", "op");
    s.AddItemToCollection("mask", "op");
    s.AddItemToCollection("gloves", "op");
    ASSERT_EQ(s.collections.size(), 1u);
    EXPECT_EQ(s.collections[0].collectedItems, (std::vector<std::string>{"mask", "gloves"}));
    // Two collections of one id: items go to the first, the level reads as 0.
    s.collections[0].upgradeLevel = 2;
    EXPECT_EQ(s.GetCollectionUpgradeLevel("op"), 2);
    // Pushed straight into the vector, because AddItemToCollection would find the existing op and
    // never make a second one.
    s.collections.push_back({"op", 1, {}});
    s.AddItemToCollection("lamp", "op");
    EXPECT_EQ(s.collections[0].collectedItems.back(), "lamp");
    // With two entries of one id the answer is 0, neither the 2 of the first nor the 1 of the
    // second.
    EXPECT_EQ(s.GetCollectionUpgradeLevel("op"), 0);
    EXPECT_EQ(s.GetCollectionUpgradeLevel("ward"), 0);
}

TEST(UserStateTest, HelmetByUpgradeLevel) {
    // Levels 0, 1 and 2 have a helmet of their own. The other levels tried, the negative one
    // included, give Gold, so a level outside the range still yields a helmet.
    const std::pair<int, CharacterHelmetId> rows[] = {
        {0, CharacterHelmetId::Default}, {1, CharacterHelmetId::Bronze}, {2, CharacterHelmetId::Silver},
        {3, CharacterHelmetId::Gold},    {5, CharacterHelmetId::Gold},   {-1, CharacterHelmetId::Gold},
    };
    for (auto [level, helmet] : rows) {
        SCOPED_TRACE(level);
        EXPECT_EQ((UserState::Collection{"op", level, {}}.GetHelmetId()), helmet);
    }
}

TEST(UserStateTest, UpdateTakesOverEveryField) {
    UserState target;
    // Each of the nine fields differs from its default, so a field that Update forgot to copy
    // would show up in the comparison.
    UserState source = UserState::FromJson(
        R"({"formatVersion":4,"language":"fr","uniform":3,"sessions":2,"gameStarts":9,"musicActive":false,"sfxActive":false,)"
        R"("collections":[{"id":"op","upgradeLevel":1,"collectedItems":["mask"]}],"progressMarker":["dmp01"]})");
    // Taken before the move, since source must not be relied on for its contents afterwards.
    std::string expected = source.ToJson();
    target.Update(std::move(source));
    EXPECT_EQ(target.ToJson(), expected);
}

}  // namespace
