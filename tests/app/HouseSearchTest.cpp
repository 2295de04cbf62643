// Five finds in a row in the house, played by tests/scripts/house_search.txt on the real game:
// each find is booked in the player's collections and saved, the next asker starts, a used-up
// set is drawn anew, a place takes no tap before its asker has asked, and the room of the place
// lights up only after 15 s without a find.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The dump-tree line of the room `roomId` ("House/Floors/<id> ...").
std::string RoomLine(const std::string& tree, const std::string& roomId) {
    size_t at = tree.find("House/Floors/" + roomId + " ");
    if (at == std::string::npos) return {};
    return tree.substr(at, tree.find('\n', at) - at);
}

class HouseSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("rh-search-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        // A returning player past the house tutorial, with no collection yet.
        json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f"}}};
        std::ofstream(dir / "prefs" / "preferences.json") << json{{"BRX_user_state", user.dump()}}.dump();
        run = RunGame("--headless --seed 5 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/house_search.txt", dir.string());
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    static json Models(const std::string& name) { return json::parse(ReadText(dir / ("search_models_" + name + ".json"))); }

    static inline fs::path dir;
    static inline RunResult run;
};

TEST_F(HouseSearchTest, FiveFindsAreBookedSavedAndFollowedByTheNextAsker) {
    // A script that no longer finds its items was written for other draws or another layout:
    // tools/scripts/make_house_search.py rewrites it.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "[HouseMediator::CurrentItemFound] Item found id="), 5u);
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;

    std::vector<json> found;
    for (int n = 1; n <= 5; ++n) {
        json before = Models(std::to_string(n - 1))["HiddenObjects"];
        json after = Models(std::to_string(n));
        ASSERT_TRUE(before["currentItem"].is_object()) << n;
        const json item = before["currentItem"];
        found.push_back(item);
        // Found: in the history, out of the set, in its room's collection.
        EXPECT_EQ(after["HiddenObjects"]["itemHistory"].back(), item["id"]) << n;
        for (const json& left : after["HiddenObjects"]["currentItems"]) EXPECT_NE(left["id"], item["id"]) << n;
        bool booked = false;
        for (const json& c : after["Collections"])
            if (c["id"] == item["roomId"])
                for (const json& id : c["collectedItems"]) booked = booked || id == item["id"];
        EXPECT_TRUE(booked) << item;
        // The next asker is already calling for the next item, whose place is not armed yet.
        EXPECT_EQ(after["HiddenObjects"]["currentAsker"]["state"], "GetAttention") << n;
        EXPECT_NE(after["HiddenObjects"]["currentItem"]["id"], item["id"]) << n;
        EXPECT_EQ(after["HiddenObjects"]["currentPlace"]["armed"], false) << n;
    }

    // Each find was saved: the preferences hold every found item in its room's collection.
    json prefs = json::parse(ReadText(dir / "search_prefs.json"));
    json user = json::parse(prefs["BRX_user_state"].get<std::string>());
    std::set<std::string> saved;
    for (const json& c : user["collections"])
        for (const json& id : c["collectedItems"]) saved.insert(c["id"].get<std::string>() + "/" + id.get<std::string>());
    for (const json& item : found) EXPECT_TRUE(saved.count(item["roomId"].get<std::string>() + "/" + item["id"].get<std::string>())) << item;
}

TEST_F(HouseSearchTest, AUsedUpSetIsDrawnAnewBeforeTheNextAsking) {
    ASSERT_EQ(run.status, 0) << run.output;
    json first = Models("0")["HiddenObjects"]["currentItems"];
    ASSERT_LT(first.size(), 5u) << "the script's seed must draw a set that five finds use up";
    EXPECT_EQ(CountOf(run.output, "[InitializeNewItemSet::Execute] Initializing new item set"), 2u);
    // After the last item of the first set the models hold a fresh set, none of it found already.
    json redrawn = Models(std::to_string(first.size()))["HiddenObjects"];
    EXPECT_FALSE(redrawn["currentItems"].empty());
    for (const json& item : redrawn["currentItems"])
        for (const json& old : first) EXPECT_NE(item["id"], old["id"]);
    EXPECT_TRUE(redrawn["currentPlace"].is_object()) << redrawn;
}

TEST_F(HouseSearchTest, APlaceTakesNoTapBeforeItsAskerHasAsked) {
    ASSERT_EQ(run.status, 0) << run.output;
    json start = Models("0")["HiddenObjects"];
    json early = Models("early")["HiddenObjects"];
    EXPECT_EQ(early["currentItem"], start["currentItem"]);
    EXPECT_TRUE(early["itemHistory"].empty());
    EXPECT_EQ(early["currentPlace"]["armed"], false);
    EXPECT_EQ(early["currentAsker"]["state"], "GetAttention");
    // The tap on the hidden place reached nothing of the search.
    size_t firstAsk = run.output.find("[HouseMediator::OnSearchStarted] Search started");
    ASSERT_NE(firstAsk, std::string::npos);
    EXPECT_EQ(run.output.substr(0, firstAsk).find("[HouseMediator::OnLocationTouched]"), std::string::npos);
}

TEST_F(HouseSearchTest, TheRoomOfThePlaceLightsUpOnlyAfterFifteenSecondsWithoutAFind) {
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string placeRoom = Models("0")["HiddenObjects"]["currentPlace"]["roomId"];
    const std::string askerRoom = Models("0")["HiddenObjects"]["currentItem"]["roomId"];
    std::string pending = ReadText(dir / "search_tree_hint_pending.txt");
    std::string shown = ReadText(dir / "search_tree_hint_shown.txt");
    EXPECT_NE(RoomLine(pending, placeRoom).find("highlight=Pending"), std::string::npos) << RoomLine(pending, placeRoom);
    EXPECT_NE(RoomLine(shown, placeRoom).find("highlight=Shown"), std::string::npos) << RoomLine(shown, placeRoom);
    if (askerRoom != placeRoom) {
        EXPECT_NE(RoomLine(shown, askerRoom).find("highlight=Hidden"), std::string::npos) << RoomLine(shown, askerRoom);
    }
    // The find hid it again.
    std::string end = ReadText(dir / "search_tree_end.txt");
    EXPECT_EQ(end.find("highlight=Shown"), std::string::npos);
}

}  // namespace
