// The ambient scripts tap the ambient things of every room of the house, of a mission's location
// and of every mini-game; each answers: the dump shows its touch, reaction or next state, and the
// log its sound. Rooms, the location and the games are caught mid-reaction in screenshots. The
// rooms' own sounds follow what the camera shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// The dump line of `name` (empty when it is missing).
std::string TreeLine(const std::string& tree, const std::string& name) {
    const size_t at = tree.find("/Content/" + name + " ");
    if (at == std::string::npos) return {};
    return tree.substr(at, tree.find('\n', at) - at);
}

// A fresh folder with the preferences of a returning player past the house tutorial.
fs::path ReturningPlayer(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f", "tutm0h"}}};
    std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();
    return dir;
}

// The dump line whose path ends in `suffix` followed by a space (empty when missing).
std::string LineEndingIn(const std::string& tree, const std::string& suffix) {
    const size_t at = tree.find(suffix + " ");
    if (at == std::string::npos) return {};
    const size_t start = tree.rfind('\n', at) + 1;
    return tree.substr(start, tree.find('\n', at) - start);
}

TEST(HouseAmbientScriptTest, EveryAmbientThingOfEveryRoomAnswersATap) {
    const fs::path dir = ReturningPlayer("rh-ambient-");
    auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/house_ambient.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[TouchTrigger] Collider2D missing"), std::string::npos);
    for (const char* shot : {"ambient_nursery.png", "ambient_op.png", "ambient_ward.png"}) EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;

    const std::string tree = ReadText(dir / "ambient_tree.txt");
    // What each thing shows once tapped, and the sound its tap plays.
    struct Thing {
        const char* name;
        const char* answered;
        const char* sound;
    };
    const Thing things[] = {
        {"Ambient_nursery_1", "reactions=1", "AmbientTeddy"},     {"Ambient_nursery_2", "touches=1", "AmbientBallBoing"},
        {"Ambient_helipad_1", "touches=1", "AmbientBallBoing"},   {"Ambient_helipad_2", "reactions=1", "AmbientPlant"},
        {"Ambient_pharmacy_1", "touches=1", "AmbientClock"},      {"Ambient_pharmacy_2", "reactions=1", "AmbientPlant"},
        {"Ambient_lab_1", "touches=1", "AmbientFlaskFizz"},       {"Ambient_lab_2", "touches=1", "AmbientLampClick"},
        {"Ambient_ward_1", "state=1 channel-fish", "AmbientTvChannel"}, {"Ambient_ward_2", "reactions=1", "AmbientTeddy"},
        {"Ambient_dentist_1", "touches=1", "AmbientFishBubbles"}, {"Ambient_dentist_2", "reactions=1", "AmbientPlant"},
        {"Ambient_xray_1", "touches=1", "AmbientClock"},          {"Ambient_xray_2", "touches=1", "AmbientBallBoing"},
        {"Ambient_op_1", "loop=1 AmbientMonitorQuick", "Starting loop id=AmbientMonitorQuick"},
        {"Ambient_op_2", "touches=1", "AmbientTapSqueak"},
        {"Ambient_kitchen_1", "reactions=1", "AmbientPlant"},     {"Ambient_kitchen_2", "touches=1", "AmbientClock"},
        {"Ambient_garage_1", "touches=1", "AmbientClock"},        {"Ambient_garage_2", "touches=1", "AmbientBallBoing"},
        {"Ambient_reception_1", "reactions=1", "AmbientTeddy"},   {"Ambient_reception_2", "touches=1", "AmbientLampClick"},
        {"Ambient_dock_1", "touches=1", "AmbientLampClick"},      {"Ambient_dock_2", "touches=1", "AmbientClock"},
    };
    for (const Thing& t : things) {
        const std::string line = TreeLine(tree, t.name);
        ASSERT_FALSE(line.empty()) << t.name;
        EXPECT_NE(line.find(t.answered), std::string::npos) << line;
        EXPECT_NE(run.output.find(t.sound), std::string::npos) << t.name;
    }
    // Every room holds two, and no more than the table knows.
    const std::regex ambientLine("/Content/Ambient_[a-z]+_[0-9]+ ");
    EXPECT_EQ(std::distance(std::sregex_iterator(tree.begin(), tree.end(), ambientLine), std::sregex_iterator()),
              static_cast<long>(std::size(things)));
    // The basin's water runs after its tap, the television shows its second channel and the
    // monitor beats quickly: their states in the dump.
    EXPECT_NE(tree.find("Ambient_op_2/Water active=True self=True components=[engine::ParticleSystem, ToggleParticleSystem] text=\"water=on\""),
              std::string::npos);
    EXPECT_NE(run.output.find("[CycleThroughSpineAnimationsController::NextState] Setting state channel-fish"), std::string::npos);
    EXPECT_NE(run.output.find("Stopping loop id=AmbientMonitorCalm"), std::string::npos);
    // The places' own sounds: the waits and the picks of the background sounds.
    EXPECT_NE(run.output.find("waitingtime: "), std::string::npos);
    EXPECT_NE(run.output.find("randomIndex: "), std::string::npos);
    EXPECT_NE(tree.find("House/BackgroundAudio/OutsideSounds"), std::string::npos);
    EXPECT_NE(tree.find("dock/Content/RiverSounds"), std::string::npos);
    EXPECT_NE(tree.find("op/Content/OpRoomSounds"), std::string::npos);
    fs::remove_all(dir);
}

TEST(HouseAmbientScriptTest, ARoomIsHeardAsMuchAsItIsSeen) {
    const fs::path dir = ReturningPlayer("rh-room-sounds-");
    auto run = RunGame("--headless --seed 3 --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/house_room_sounds.txt", dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // The operating room and its monitor's loop, the whole house in view, zoomed into the
    // operating room, then into the nursery.
    struct View {
        const char* dump;
        const char* room;
        const char* monitor;
    };
    const View views[] = {
        {"sounds_overview.txt", "audible=0.19", "AmbientMonitorCalm volume=0.19"},
        {"sounds_op.txt", "audible=1.00", "AmbientMonitorCalm volume=1.00"},
        {"sounds_nursery.txt", "audible=0.00", "AmbientMonitorCalm volume=0.00"},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.dump);
        const std::string tree = ReadText(dir / v.dump);
        EXPECT_NE(LineEndingIn(tree, "House/Floors/op/Content").find(v.room), std::string::npos) << LineEndingIn(tree, "House/Floors/op/Content");
        EXPECT_NE(LineEndingIn(tree, "op/Content/Ambient_op_1").find(v.monitor), std::string::npos);
    }
    // The operating room's beeps came round while the nursery was in view: picked, not heard.
    const std::string last = ReadText(dir / "sounds_nursery.txt");
    EXPECT_NE(LineEndingIn(last, "op/Content/OpRoomSounds").find("plays=1 last=0 heard=0.00"), std::string::npos) << LineEndingIn(last, "op/Content/OpRoomSounds");
    fs::remove_all(dir);
}

TEST(HouseAmbientScriptTest, TheMissionsAndTheMiniGamesOwnThingsAnswerATap) {
    struct Thing {
        const char* dump;
        const char* name;
        const char* answered;
        const char* sound;
    };
    struct Run {
        const char* script;
        int seed;
        std::vector<const char*> shots;
        std::vector<Thing> things;
    };
    const Run runs[] = {
        {"mission_ambient.txt", 2, {"ambient_mission.png"},
         {{"ambient_mission_tree.txt", "Location_playground_fall/Ambient_playground_fall_1", "reacting tickle", "Requested to play StaffTickle"},
          {"ambient_mission_tree.txt", "Location_playground_fall/Ambient_playground_fall_2", "reacting flap", "Requested to play AmbientPlantRustle"}}},
        {"minigame_ambient.txt", 3, {"ambient_whackamole.png", "ambient_puzzle.png", "ambient_drawing.png", "ambient_sort.png", "ambient_match3.png"},
         {{"ambient_whackamole_tree.txt", "WhackAMole/Ambient_WhackAMole_1", "reactions=1", "AmbientTeddy"},
          {"ambient_whackamole_tree.txt", "WhackAMole/Ambient_WhackAMole_2", "touches=1", "Requested to play AmbientBallBoing"},
          {"ambient_puzzle_tree.txt", "Puzzle/Ambient_Puzzle_1", "reactions=1", "Requested to play AmbientTeddySqueak"},
          {"ambient_drawing_tree.txt", "Drawing/Ambient_Drawing_1", "reactions=1", "AmbientPlant"},
          {"ambient_sort_tree.txt", "SortTheThings/Ambient_SortTheThings_1", "reactions=1", "AmbientTeddy"},
          {"ambient_match3_tree.txt", "Memory/Ambient_Memory_1", "touches=1", "Requested to play AmbientFlaskFizz"}}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.script);
        const fs::path dir = ReturningPlayer("rh-ambient-more-");
        auto run = RunGame("--headless --seed " + std::to_string(r.seed) + " --prefs-dir prefs --script " + SourceDir() + "/tests/scripts/" + r.script, dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Could not find audio clip"), std::string::npos) << run.output;
        for (const char* shot : r.shots) EXPECT_GT(fs::file_size(dir / shot), 20000u) << shot;
        for (const Thing& t : r.things) {
            const std::string line = LineEndingIn(ReadText(dir / t.dump), t.name);
            ASSERT_FALSE(line.empty()) << t.name;
            EXPECT_NE(line.find(t.answered), std::string::npos) << line;
            EXPECT_NE(run.output.find(t.sound), std::string::npos) << t.name;
        }
        fs::remove_all(dir);
    }
}

}  // namespace
