// The house's clouds take 60 to 79 s a pass, whatever the screen: played at two sizes, every
// cloud is in its second pass or later after 100 s, and in ten seconds moves the share of its
// 40 units that ten seconds are of its pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

struct Pass {
    int pass = 0, seconds = 0;
    float x = 0;
};

std::map<std::string, Pass> Clouds(const fs::path& dump) {
    std::ifstream file(dump);
    const std::string tree((std::istreambuf_iterator<char>(file)), {});
    std::map<std::string, Pass> clouds;
    const std::regex line("SkyMovers/(Cloud[0-9]+) .*text=\"pass=([0-9]+) seconds=([0-9]+) x=(-?[0-9.]+)\"");
    for (auto it = std::sregex_iterator(tree.begin(), tree.end(), line); it != std::sregex_iterator(); ++it)
        clouds[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stof((*it)[4])};
    return clouds;
}

TEST(HouseCloudsTest, ACloudTakesSixtyToSeventyNineSecondsAPassAtEveryScreenSize) {
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        fs::path dir = fs::temp_directory_path() / ("rh-clouds-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "prefs");
        nlohmann::json user = {{"formatVersion", 1}, {"language", "en"}, {"progressMarker", {"prhmvst", "tuth0f", "tutm0h"}}};
        std::ofstream(dir / "prefs" / "preferences.json") << nlohmann::json{{"BRX_user_state", user.dump()}}.dump();
        auto run = RunGame(std::string("--headless --seed 4 --size ") + size + " --prefs-dir prefs --script " + SourceDir() +
                               "/tests/scripts/house_clouds.txt",
                           dir.string());
        ASSERT_EQ(run.status, 0) << run.output;
        auto a = Clouds(dir / "clouds_a.txt"), b = Clouds(dir / "clouds_b.txt");
        ASSERT_EQ(a.size(), 4u);
        int checked = 0;
        for (const auto& [name, first] : a) {
            const Pass& later = b.at(name);
            EXPECT_GE(first.pass, 2) << name << ": the first pass is over within 79 s";
            EXPECT_GE(first.seconds, 60) << name;
            EXPECT_LE(first.seconds, 79) << name;
            if (later.pass != first.pass) continue;  // a new pass began in between
            EXPECT_NEAR(later.x - first.x, 40.0f * 10 / first.seconds, 0.05f) << name;
            ++checked;
        }
        EXPECT_GE(checked, 2);
        fs::remove_all(dir);
    }
}

}  // namespace
