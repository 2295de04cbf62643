// The drawing board's script stays reproducible: a child's drawing with every pen and width,
// several fingers at once, the picture docs/drawing.png, the models of the board, the sponge and
// the way back; and touch-paths refuses more fingers than the driver has, or paths it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "../engine/SourceDir.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// Plays drawing scripts in the real game and checks the picture, the dumped models and the error
// messages they leave. The fixture's folder is made when the test object is constructed and
// removed when it is destroyed; it is also the game's working folder, so relative names in a
// script land there. One test plays the shipped script and compares the board's strokes with exact
// sets, the other feeds single bad lines and expects each to be refused.
struct DrawingRun : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("rh-drawing-" + std::to_string(::getpid()));
    DrawingRun() {
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
    }
    ~DrawingRun() override { fs::remove_all(dir); }
    RunResult Run(const std::string& script) {
        return RunGame("--headless --seed 3 --size 1280x720 --prefs-dir prefs --script " + script, dir.string());
    }
};

TEST_F(DrawingRun, TheScriptDrawsWithEveryPenAndWidthAndReturnsToTheHouse) {
    auto run = Run(SourceDir() + "/tests/scripts/drawing.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    // file_size throws for a missing file; taking 0 instead lets the expectation fail normally.
    EXPECT_GT(fs::exists(dir / "docs" / "drawing.png") ? fs::file_size(dir / "docs" / "drawing.png") : 0, 100000u);
    std::ifstream file(dir / "drawing_models.json");
    // Parsing without exceptions turns a missing or broken dump into a discarded value, which the
    // next assertion reports.
    nlohmann::json models = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(models.contains("Drawing")) << models.dump();
    const auto& board = models["Drawing"];
    EXPECT_TRUE(board["links"].empty());
    std::set<std::string> colours;
    std::set<float> widths;
    int dots = 0;
    for (const auto& stroke : board["strokes"]) {
        colours.insert(stroke["color"].get<std::string>());
        widths.insert(stroke["width"].get<float>());
        // A stroke of a single point is a tap that left a dot.
        dots += stroke["points"].get<int>() == 1;
    }
    EXPECT_EQ(colours, (std::set<std::string>{"#FFFFFFFF", "#E53935FF", "#FB8C00FF", "#FDD835FF", "#43A047FF", "#1E88E5FF", "#8E24AAFF", "#263238FF"}));
    EXPECT_EQ(widths, (std::set<float>{0.1f, 0.25f, 0.5f}));
    EXPECT_EQ(dots, 12);
    // Each of the 23 steps takes 0.01 off 19, giving 18.77.
    EXPECT_NEAR(board["distance"].get<float>(), 19.0f - 0.01f * 23, 1e-4f) << "the opening and 22 changes of pen or width";
}

TEST_F(DrawingRun, TouchPathsRefusesWhatItCannotPlay) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Eleven paths is one more than allowed. In the fourth case the raw string ends at the
    // bracket, so the script line really lacks its last quote.
    const Case cases[] = {
        {R"(touch-paths 1 "1,1" "2,2" "3,3" "4,4" "5,5" "6,6" "7,7" "8,8" "9,9" "10,10" "11,11")", "at most 10 paths (fingers), got 11"},
        {R"(touch-paths 1 "1,1 2")", "'2' is not a point X,Y"},
        {R"(touch-paths 1 100,100)", "each path goes in double quotes"},
        {R"(touch-paths 1 "1,1 2,2)", "closing quote is missing"},
        {R"(touch-paths soon "1,1")", "needs seconds first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ofstream(dir / "bad.txt") << "wait 4\nunload-scene 04_Home\nload-scene Drawing\n" << c.line << "\nquit\n";
        auto run = Run((dir / "bad.txt").string());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
