// Saved puzzles: written, read back equal, and hostile files refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"
#include "tests/game/minigames/puzzle/PuzzleFixtures.h"

namespace {

// Saves a small cut puzzle to a scratch file before each fixture test, then reads it back, or
// damages a copy of its bytes in memory and expects the loader to refuse it with a telling reason.
// The damage is done at fixed byte offsets, so these tests depend on the order and width of the
// fields in the file. The scratch folder carries the process ID, which keeps test processes
// running side by side apart.
std::filesystem::path Scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("rh-puzzle-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void ExpectSame(const PuzzlePieceMaker& a, const PuzzlePieceMaker& b) {
    EXPECT_EQ(a.NoOfPiecesInRow(), b.NoOfPiecesInRow());
    EXPECT_EQ(a.NoOfPiecesInCol(), b.NoOfPiecesInCol());
    EXPECT_EQ(a.PieceWidthWithoutJoint(), b.PieceWidthWithoutJoint());
    EXPECT_EQ(a.PieceHeightWithoutJoint(), b.PieceHeightWithoutJoint());
    EXPECT_EQ(a.CreatedPiecesData(), b.CreatedPiecesData());
    auto same = [](const PuzzlePieceMaker::Image& x, const PuzzlePieceMaker::Image& y) {
        // Heights need no check of their own: equal widths and equally long pixel lists give equal
        // heights.
        return x && y && x->width() == y->width() && x->pixels().pixels() == y->pixels().pixels();
    };
    EXPECT_TRUE(same(a.PuzzleOrigionalImage(), b.PuzzleOrigionalImage()));
    EXPECT_TRUE(same(a.PuzzleImage(), b.PuzzleImage()));
    EXPECT_TRUE(same(a.CreatedBackgroundImage(), b.CreatedBackgroundImage()));
    EXPECT_TRUE(same(a.TopJointsMaskImage(), b.TopJointsMaskImage()));
    EXPECT_TRUE(same(a.BotJointsMaskImage(), b.BotJointsMaskImage()));
    EXPECT_TRUE(same(a.LeftJointsMaskImage(), b.LeftJointsMaskImage()));
    EXPECT_TRUE(same(a.RightJointsMaskImage(), b.RightJointsMaskImage()));
    // Stops the loop below from indexing past the end of the shorter list.
    ASSERT_EQ(a.JointMasks().size(), b.JointMasks().size());
    for (size_t i = 0; i < a.JointMasks().size(); ++i) EXPECT_TRUE(same(a.JointMasks()[i], b.JointMasks()[i]));
}

// Overwrites four bytes in place, lowest first, so the length stays the same. The unsigned cast
// makes the shifts plain bit moves for negative values: -3 is written as FD FF FF FF.
void PutInt(std::string& s, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Gives the loader's reason, or an empty string if the bytes were accepted. Another type of
// exception is not caught and fails the test.
std::string Refusal(const std::string& bytes) {
    std::istringstream in(bytes);
    try {
        PuzzlePieceMaker::LoadStreamData(in);
    } catch (const PuzzleFileError& e) {
        return e.what();
    }
    return {};
}

class PuzzleFileTest : public ::testing::Test {
protected:
    // 160 x 120 pixels in 4 x 3 pieces make each piece 40 x 40, the 0x28 expected in the header.
    // The fixed clock keeps the joint layout the same in each run, and the patch to the last piece
    // relies on that.
    PuzzlePieceMaker maker{puzzletest::NoisePicture(160, 120), {puzzletest::KnobMask(24), puzzletest::KnobMask(24, 0.25f)}, 4, 3,
                           [] { return 9; }};
    std::filesystem::path file = Scratch("noise.pzl");

    void SetUp() override { ASSERT_TRUE(maker.SaveData(file.string())); }
};

}  // namespace

TEST_F(PuzzleFileTest, ReadsBackWhatWasSavedByteForByte) {
    std::ifstream in(file, std::ios::binary);
    ExpectSame(maker, PuzzlePieceMaker::LoadStreamData(in));
    std::string bytes = Bytes(file);
    // The leading numbers: format, columns, rows, piece width and height, little-endian.
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("1ZPJ"));
    // The explicit length is needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x04\0\0\0", 4));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x03\0\0\0", 4));
    EXPECT_EQ(bytes.substr(12, 4), std::string("\x28\0\0\0", 4));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x28\0\0\0", 4));
    // Bytes 20 to 23 hold the picture's length, so its PNG data starts at 24.
    EXPECT_EQ(bytes.substr(24, 4), std::string("\x89PNG"));
}

TEST_F(PuzzleFileTest, AnotherFormatNumberIsRefusedWithItsText) {
    std::string bytes = Bytes(file);
    PutInt(bytes, 0, PuzzlePieceMaker::FILE_FORMAT_NUMBER + 1);
    EXPECT_EQ(Refusal(bytes), "Error reading file. Make sure this file is created with puzzle maker`s current version");
}

TEST_F(PuzzleFileTest, TruncatedAndHostileFilesAreRefused) {
    const std::string good = Bytes(file);
    // The cuts fall inside the format number (3), the piece height (19), the first picture (30)
    // and the very last number (one byte short).
    for (size_t length : {size_t{0}, size_t{3}, size_t{19}, size_t{30}, good.size() / 2, good.size() - 1})
        EXPECT_NE(Refusal(good.substr(0, length)).find("truncated"), std::string::npos) << length << " bytes";
    // Each case patches one number. A piece width of 41 fails because 4 x 41 is 164, not 160. The
    // PNG width sits 16 bytes into the picture, after the signature, chunk length and chunk type;
    // PNG reads high byte first, so the patched bytes FF FF FF 00 mean 4294967040.
    struct Case { const char* name; size_t at; int32_t value; const char* reason; } cases[] = {
        {"columns", 4, 1000, "columns 1000"},
        {"rows", 8, -3, "rows -3"},
        {"piece width", 12, 41, "do not divide its picture"},
        {"picture length", 20, 0x7FFFFFF0, "bytes at byte 20"},
        {"picture width in its header", 24 + 16, 0x00FFFFFF, "pixels; at most"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        PutInt(bytes, c.at, c.value);
        EXPECT_NE(Refusal(bytes).find(c.reason), std::string::npos) << c.name << ": " << Refusal(bytes);
    }
    // The top-right piece, last in the file, has a left and a bottom joint: ID, count, then four
    // numbers each. Its second joint claims the left side again.
    std::string bytes = good;
    // 8 bytes for ID and count plus two joints of 16 bytes make 40. The patch below lands at last
    // + 36, the final four bytes of the file, where the second joint keeps its side.
    size_t last = bytes.size() - 40;
    PutInt(bytes, last + 8 + 16 + 12, 1);
    EXPECT_NE(Refusal(bytes).find("two joints on its Left side"), std::string::npos) << Refusal(bytes);
}

TEST_F(PuzzleFileTest, AnEmptyMakerWritesNothingAndKeepsTheOldFile) {
    engine::LogCapture log;
    const std::string before = Bytes(file);
    PuzzlePieceMaker empty(nullptr, {}, 3, 3);
    EXPECT_FALSE(empty.SaveData(file.string()));
    // The refusal has to come before the file is opened for writing, or the old contents would
    // already be lost.
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(log.Contains("[PuzzlePieceMaker::SaveData] Nothing to save to"));
}

TEST(PuzzleShippedFileTest, ReadsTheShippedPuzzleByItsFileNameOnly) {
    engine::LogCapture log;
    // The directories in the argument are dropped and the bare file name is looked up in the
    // puzzles folder.
    PuzzlePieceMaker read = PuzzlePieceMaker::LoadData("../../anywhere/else/hospital.pzl");
    EXPECT_TRUE(read.HasPieces());
    EXPECT_EQ(read.NoOfPiecesInRow(), 3);
    EXPECT_EQ(read.NoOfPiecesInCol(), 3);
    EXPECT_EQ(read.PuzzleImageWidth(), 1024);
    EXPECT_TRUE(log.Contains("Loading file from " + engine::Resources::DataRoot() + "/puzzles/hospital.pzl"));
    try {
        PuzzlePieceMaker::LoadData("no_such_puzzle.pzl");
        ADD_FAILURE() << "a missing file was read";
    } catch (const PuzzleFileError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_puzzle.pzl"), std::string::npos);
    }
}
