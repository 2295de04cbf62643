// Bad input in the real jigsaw scene: the board takes itself away with one line, no piece is
// made, and the way back stays; wide and tall grids show their right and top knobs.
#include <filesystem>
#include <fstream>

#include "../../core/TempFolder.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "tests/game/minigames/puzzle/PuzzleFixture.h"

namespace {

// Feeds the real puzzle scene pictures, grids, masks and saved files that cannot be cut, then wide
// and tall grids that can. Each test replaces puzzle->pictures, calls ShowPicture and steps
// frames, because the board does its work over frames rather than inside that call. A refusal is
// read from two places: the captured log, cleared just before the start so that exact error counts
// hold, and the scene objects looked up by name.
struct BadCase {
    const char* what;
    PuzzlePicture picture;
    bool nonSquareMask;
    const char* line;
};

}  // namespace

TEST_F(PuzzleFixture, BadPicturesAndMasksMakeNoPiecesAndLeaveTheWayBack) {
    const std::string art = "puzzle/pictures/hospital";
    const BadCase cases[] = {
        {"one column", {art, 1, 3}, false, "NoOfPiecesInRow or NoOfPiecesInCol cannot be less then 2"},
        {"one row", {art, 3, 1}, false, "NoOfPiecesInRow or NoOfPiecesInCol cannot be less then 2"},
        {"a picture smaller than the grid", {art, 2000, 3}, false, "is smaller than a grid of 2000x3 pieces"},
        {"a non-square first mask", {art, 3, 3}, true, "JointMaskImage width and height should be same"},
        {"a missing saved puzzle", {art, 3, 3, EPieceDisplayMode::ShowOnePieceAtATime, "no_such.pzl"}, false,
         "Please check if you have provided correct file path : "},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        puzzle->pictures = {c.picture};
        puzzle->ShowPicture(0);
        PPPuzzleController* board = controller();
        ASSERT_TRUE(board);
        // The board exists once ShowPicture returns, but its masks are read later, so a mask
        // swapped in before the first frame is stepped is the one that gets refused.
        if (c.nonSquareMask) board->JointMaskImage = {engine::Texture::Create(engine::PixelBuffer(60, 40, {255, 255, 255, 255}))};
        // WaitStarted cannot be used here: it asserts that the board has started, which a refused
        // board does not do.
        runtime->StepFrames(PuzzleFixture::START_FRAMES);
        EXPECT_FALSE(controller()) << "the board took itself away";
        EXPECT_FALSE(Find("Piece0"));
        EXPECT_FALSE(Find("BackgroundCollider0"));
        EXPECT_TRUE(log.Contains(c.line));
        // Comparing with a std::string compares characters; two const char pointers would compare
        // addresses. A bad saved file logs one error, the other four cases two.
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), c.what == std::string("a missing saved puzzle") ? 1 : 2)
            << "the maker's line and the board's";
        EXPECT_TRUE(Find("MiniGameBackButton"));
        EXPECT_TRUE(Find("PuzzleNextButton")) << "another picture can be tried";
    }
}

TEST_F(PuzzleFixture, AHostileSavedPuzzleIsRefusedAndTheGameGoesOn) {
    TempFolder files;
    const std::string good = (std::filesystem::path(engine::Resources::DataRoot()) / "puzzles" / "hospital.pzl").string();
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the board opens it.
    std::ofstream(files.path / "cut_short.pzl", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    PuzzlePieceMaker::SetPuzzleFolder(files.path.string());
    puzzle->pictures = {{"puzzle/pictures/hospital", 3, 3, EPieceDisplayMode::ShowOnePieceAtATime, "cut_short.pzl"}};
    log.Clear();
    puzzle->ShowPicture(0);
    runtime->StepFrames(PuzzleFixture::START_FRAMES);
    // The folder is static and would carry over into later tests, so it is set again once the
    // frames that read the file are done.
    PuzzlePieceMaker::SetPuzzleFolder("");
    EXPECT_FALSE(controller());
    EXPECT_FALSE(Find("Piece0"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Please check if you have provided correct file path : Saved puzzle is truncated"));
    // The next picture still plays.
    puzzle->pictures.push_back({"puzzle/pictures/ambulance", 4, 3});
    // The refused picture stays at index 0, so the one just appended is index 1.
    puzzle->ShowPicture(1);
    WaitStarted();
    EXPECT_TRUE(Find("Piece0"));
}

TEST_F(PuzzleFixture, WideAndTallGridsShowTheirRightAndTopKnobs) {
    for (auto [columns, rows] : {std::pair{5, 3}, {3, 5}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        puzzle->pictures = {{"puzzle/pictures/playground", columns, rows, EPieceDisplayMode::LeftSliderWithPieces}};
        puzzle->ShowPicture(0);
        WaitStarted();
        const auto& grid = controller()->maker()->CreatedPiecesData();
        int rightKnobs = 0, topKnobs = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                // Pieces lie row by row from the bottom: in the 5 x 3 grid, x = 4 and y = 2 give
                // piece 14, the top-right one.
                engine::Object* piece = controller()->pieces()[static_cast<size_t>(x + y * columns)].Get();
                bool found = false;
                // A side without a joint yields a default record whose type is Male, so the type
                // alone would report a knob at the border. GetJoint must stand left of && because
                // it sets found, which is read afterwards.
                const bool right = grid[y][x].GetJoint(PuzzleMaker::EJointPosition::Right, found).JointType() == PuzzleMaker::EJointType::Male && found;
                const bool top = grid[y][x].GetJoint(PuzzleMaker::EJointPosition::Top, found).JointType() == PuzzleMaker::EJointType::Male && found;
                EXPECT_EQ(piece->FindChild("RightJoint")->activeSelf(), right);
                EXPECT_EQ(piece->FindChild("TopJoint")->activeSelf(), top);
                rightKnobs += right, topKnobs += top;
                // A knob's quad lies in the neighbour's cell, beside the piece.
                if (right) {
                    EXPECT_GT(piece->FindChild("RightJoint")->transform.position().x, piece->transform.position().x + 0.5f);
                }
                if (top) {
                    EXPECT_GT(piece->FindChild("TopJoint")->transform.position().y, piece->transform.position().y);
                }
            }
        // Without a knob in the layout, the position checks above would be skipped and the test
        // would pass without having looked at one.
        EXPECT_GT(rightKnobs, 0);
        EXPECT_GT(topKnobs, 0);
    }
}
