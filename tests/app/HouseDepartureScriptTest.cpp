// The departure scripts play through on the real game: an accepted alarm sends the ambulance,
// then the helicopter, out of the house, and the tree dumps show each vehicle's departure state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Plays one departure script per vehicle, each from the same freshly written player, and looks up
// two lines in the tree dump: the vehicle that must have left and another that must still be
// parked. The second line catches a launch that sends out more than the chosen vehicle. A separate
// test gives the launch command a name it does not know and expects the script to fail.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// The last two are searched for as parts of the dump, word for word, so a change to a component
// list or to the state text in the dump has to be repeated in the cases.
struct ScriptCase {
    const char* script;
    const char* tree;
    const char* gone;    // the leaving vehicle's line in the dump
    const char* parked;  // another vehicle's, still at home
};

TEST(HouseDepartureScriptTest, EachScriptSendsItsVehicleOutAndTheDumpSaysSo) {
    for (const ScriptCase& c :
         {ScriptCase{"house_departure.txt", "departure_truck_tree.txt",
                     "Vehicle_Truck active=True self=True components=[HouseTruckController, TruckSpineController] text=\"departure=Gone | state=DriveWithWheels animation=drive-driver\"",
                     "Vehicle_Helicopter active=True self=True components=[HouseHelicopterController, HeliSpineController] text=\"departure=Parked | state=Stand animation=stand\""},
          ScriptCase{"house_departure_heli.txt", "departure_heli_tree.txt",
                     "Vehicle_Helicopter active=True self=True components=[HouseHelicopterController, HeliSpineController] text=\"departure=Gone | state=Start animation=fly\"",
                     "Vehicle_Boat active=True self=True components=[HouseBoatController] text=\"departure=Parked\""}}) {
        SCOPED_TRACE(c.script);
        fs::path dir = fs::temp_directory_path() / ("rh-departure-" + std::to_string(::getpid()));
        // Both cases share one folder name, since the process id stays the same. Clearing it keeps
        // the first case's pictures from being counted for the second, and its saved progress from
        // being loaded.
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f"}}};
        std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();

        auto run = RunGame(std::string("--headless --seed 3 --prefs-dir prefs --script ") + SourceDir() + "/tests/scripts/" + c.script, dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        int shots = 0;
        // Pictures are found by extension, not by name, and the prefs folder is not entered.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".png") continue;
            ++shots;
            EXPECT_GT(fs::file_size(entry.path()), 20000u) << entry.path();
        }
        // Without this count a run that wrote no picture would pass, as the loop above would have
        // nothing to check.
        EXPECT_GE(shots, 4);
        const std::string tree = ReadText(dir / c.tree);
        EXPECT_NE(tree.find(c.gone), std::string::npos) << tree;
        EXPECT_NE(tree.find(c.parked), std::string::npos) << tree;
        EXPECT_NE(run.output.find("[HouseMediator::OnHouseStateUpdated] Launching mission vehicle"), std::string::npos);
        fs::remove_all(dir);
    }
}

TEST(HouseDepartureScriptTest, AnUnknownVehicleFailsTheScript) {
    fs::path dir = fs::temp_directory_path() / ("rh-departure-bad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The bad name is the whole script, so no earlier command can be the cause of the failure.
    std::ofstream(dir / "bad.txt") << "launch-vehicle Submarine\n";
    auto run = RunGame("--headless --prefs-dir prefs --script bad.txt", dir.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("unknown vehicle 'Submarine'"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
