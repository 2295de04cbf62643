// The player state record: its helpers and its stored JSON text.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "game/core/ProgressMarkerId.h"
#include "game/core/UserState.h"

namespace {

// Turns player records into JSON text and back and compares whole texts, so key order, defaults
// and escaping are checked together. This constant is the text of an untouched record, expected
// both from a new one and from reading an empty object. The later tests cover input that must be
// refused, the helpers for markers and collections, and the transfer of one record into another.
const char* FRESH =
    R"({"formatVersion":1,"language":null,"uniform":0,"sessions":0,"gameStarts":0,"musicActive":true,"sfxActive":true,"collections":[],"progressMarker":[]})";

TEST(UserStateTest, FreshRecordIsStoredAsExactlyThisText) { EXPECT_EQ(UserState().ToJson(), FRESH); }

TEST(UserStateTest, FullRecordKeepsKeyOrderAndRoundTrips) {
    UserState s;
    s.language = "sv";
    s.uniform = CharacterUniformId::Uniform2;
    s.sessions = 3;
    s.musicActive = false;
    s.AddItemToCollection("mask", "op");
    // The quotes inside this id must come out escaped in the text and be restored on reading.
    s.AddItemToCollection("tooth \"big\"", "dentist");
    s.AddProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
    std::string text = s.ToJson();
    EXPECT_EQ(text,
              R"({"formatVersion":1,"language":"sv","uniform":2,"sessions":3,"gameStarts":0,"musicActive":false,"sfxActive":true,)"
              R"("collections":[{"id":"op","upgradeLevel":0,"collectedItems":["mask"]},{"id":"dentist","upgradeLevel":0,"collectedItems":["tooth \"big\""]}],)"
              R"("progressMarker":["prhmvst"]})");
    UserState back = UserState::FromJson(text);
    EXPECT_EQ(back.ToJson(), text);
    EXPECT_EQ(back.collections, s.collections);
}

TEST(UserStateTest, AbsentKeysKeepTheConstructionDefaults) {
    // Covers three cases at once: absent keys, an unknown key that is skipped, and a collection
    // without its collectedItems.
    UserState s = UserState::FromJson(R"({"language":"de","collections":[{"id":"op","upgradeLevel":2}],"unknownKey":5})");
    EXPECT_EQ(s.language, std::optional<std::string>("de"));
    EXPECT_TRUE(s.progressMarker.empty());
    EXPECT_TRUE(s.musicActive);
    EXPECT_EQ(s.formatVersion, 1);
    ASSERT_EQ(s.collections.size(), 1u);
    EXPECT_EQ(s.collections[0].upgradeLevel, 2);
    EXPECT_TRUE(s.collections[0].collectedItems.empty());
    EXPECT_EQ(UserState::FromJson("{}").ToJson(), FRESH);
    // A null list reads as empty, although null as the whole text is refused in the next test.
    EXPECT_TRUE(UserState::FromJson(R"({"progressMarker":null,"collections":null})").progressMarker.empty());
}

TEST(UserStateTest, TextThatDoesNotFitTheRecordThrows) {
    // After the first two entries, which are not JSON, come well-formed texts with a wrong type or
    // range: 1.5 is no whole number, and 3000000000 is above 2147483647, the largest 32-bit int.
    const char* bad[] = {
        "not json", "", "null", "[]", "\"text\"",
        R"({"musicActive":"yes"})", R"({"formatVersion":1.5})", R"({"sessions":3000000000})",
        R"({"language":5})", R"({"uniform":"Uniform1"})", R"({"collections":[1]})", R"({"collections":{}})",
        R"({"progressMarker":[1]})", R"({"collections":[{"id":"op","collectedItems":"mask"}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(UserState::FromJson(text));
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
    // The second op collection has level 1 beside the first one's 2, yet the lookup gives neither:
    // an ambiguous id reads as 0, just like the unknown ward.
    s.collections.push_back({"op", 1, {}});
    s.AddItemToCollection("lamp", "op");
    EXPECT_EQ(s.collections[0].collectedItems.back(), "lamp");
    EXPECT_EQ(s.GetCollectionUpgradeLevel("op"), 0);
    EXPECT_EQ(s.GetCollectionUpgradeLevel("ward"), 0);
}

TEST(UserStateTest, HelmetByUpgradeLevel) {
    // Levels 0 to 2 have their own helmet; the others tried, 3, 5 and even -1, give Gold.
    const std::pair<int, CharacterHelmetId> rows[] = {
        {0, CharacterHelmetId::Default}, {1, CharacterHelmetId::Bronze}, {2, CharacterHelmetId::Silver},
        {3, CharacterHelmetId::Gold},    {5, CharacterHelmetId::Gold},   {-1, CharacterHelmetId::Gold},
    };
    for (auto [level, helmet] : rows) {
        SCOPED_TRACE(level);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((UserState::Collection{"op", level, {}}.GetHelmetId()), helmet);
    }
}

TEST(UserStateTest, UpdateTakesOverEveryField) {
    UserState target;
    // Every field differs from its default here, so one left out by Update would show in the text.
    UserState source = UserState::FromJson(
        R"({"formatVersion":4,"language":"fr","uniform":3,"sessions":2,"gameStarts":9,"musicActive":false,"sfxActive":false,)"
        R"("collections":[{"id":"op","upgradeLevel":1,"collectedItems":["mask"]}],"progressMarker":["dmp01"]})");
    // Taken before the move, after which source no longer has a dependable value.
    std::string expected = source.ToJson();
    target.Update(std::move(source));
    EXPECT_EQ(target.ToJson(), expected);
}

}  // namespace
