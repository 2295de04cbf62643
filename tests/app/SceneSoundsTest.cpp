// The decoded sounds of a mission on the real game: a returning player answers the alarm to the
// desert campfire, puts the fires out and continues back into the house. The fire's and the
// hose's sounds are decoded while the mission plays and freed once the house is back; the
// transition's sounds, played while only the house was loaded, stay decoded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../engine/SourceDir.h"
#include "MissionLoopScript.h"
#include "app/Driver.h"
#include "app/Script.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/audio/AudioService.h"
#include "game/audio/AudioServiceComponent.h"
#include "mvc/Context.h"

namespace fs = std::filesystem;

namespace {

// Whether each sound id's clip holds decoded samples, by the label of the moment.
std::map<std::string, std::map<AudioId, bool>> g_decoded;

TEST(SceneSoundsTest, AMissionsSoundsGoOnceTheHouseIsBackAndTheHousesStay) {
    std::string error;
    const std::vector<tools::MissionAction> missions = tools::LoadMissionActions(SourceDir(), error);
    ASSERT_TRUE(error.empty()) << error;
    const tools::MissionAction* campfire = nullptr;
    for (const auto& m : missions)
        if (m.locationId == "campfire") campfire = &m;
    ASSERT_TRUE(campfire);

    app::Script::RegisterCommand("note-sounds", 1, 1, [](app::Driver&, const app::ScriptLine& l) -> std::string {
        AudioService* audio = mvc::FindInContext<AudioService>();
        if (!audio || !audio->component() || !audio->component()->library()) return "no audio library";
        for (const auto& item : audio->component()->library()->items)
            if (item && item->clip) g_decoded[l.args[0]][item->id] = item->clip->decoded();
        return {};
    });
    const fs::path dir = fs::temp_directory_path() / ("rh_scene_sounds_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs");
    fs::copy_file(SourceDir() + "/tests/scripts/returning_player.json", dir / "prefs" / "preferences.json");
    std::string mission = tools::AlarmToHouseScript(*campfire, tools::AlarmStart::Now, "action.png");
    const size_t shot = mission.find("screenshot action.png");
    ASSERT_NE(shot, std::string::npos);
    mission.insert(shot, "note-sounds mission\n");
    std::ofstream(dir / "script.txt") << tools::IntoHouseScript() << mission << "wait 1\nnote-sounds house\nquit\n";

    engine::LogCapture log;
    app::Options o;
    o.headless = true;
    o.seed = 3;
    o.script = (dir / "script.txt").string();
    o.prefsDir = (dir / "prefs").string();
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const int status = app::Driver(o).Run();
    fs::current_path(previous);
    fs::remove_all(dir);
    std::string lines;
    for (const auto& line : log.Lines()) lines += line.text + "\n";
    ASSERT_EQ(status, 0) << lines;

    for (AudioId missionSound : {AudioId::FireBurning, AudioId::WaterHoseSpraying}) {
        SCOPED_TRACE(static_cast<int>(missionSound));
        EXPECT_TRUE(g_decoded["mission"][missionSound]) << "played by the mission";
        EXPECT_FALSE(g_decoded["house"][missionSound]) << "gone with the mission";
    }
    for (AudioId houseSound : {AudioId::UITransitionIn, AudioId::UIButtonClickedStandard}) {
        SCOPED_TRACE(static_cast<int>(houseSound));
        EXPECT_TRUE(g_decoded["house"][houseSound]) << "played while only the house was loaded";
    }
}

}  // namespace
