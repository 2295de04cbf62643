#pragma once
// PuzzlePieceMaker: cuts a picture into a grid of interlocking jigsaw pieces. Every inner edge
// gets one joint, a knob on one piece and the matching hole on its neighbour; the knob shapes
// come from small square mask pictures (white, with the dark shape of a left-pointing knob whose
// base runs along the mask's right edge).
//
// The result is pixels: the picture with every knob cut out (`PuzzleImage`), four side images
// holding the knobs that stick out of the left, right, top and bottom of their pieces, and a
// greyscale copy for the board. A piece is its cell of `PuzzleImage` plus, from the side images,
// the knobs it pushes into its neighbours' cells.
//
// Pixels are addressed (x, y) from the bottom-left; rows are counted from the bottom, columns
// from the left. A maker can be saved to a file and read back (SaveData / LoadData).

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "game/minigames/puzzle/PuzzleMakerTypes.h"

// Why a saved puzzle could not be read; the text is the reason shown in the log.
class PuzzleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PuzzlePieceMaker {
public:
    using Image = std::shared_ptr<engine::Texture>;
    // The seconds field (0..59) of the current time of day; the joint layout and the shuffle
    // of loose pieces are seeded with it.
    using SecondsClock = std::function<int()>;
    static int CurrentSecondOfMinute();
    // A run that must repeat itself (a script played with --seed) reads this second from the
    // clock instead of the time of day; none: the time of day again.
    static void FixClockSecond(std::optional<int> second);

    // The number written first into a saved puzzle and required to match when one is read.
    static constexpr int32_t FILE_FORMAT_NUMBER = 0x4A505A31;  // "JPZ1"

    // Limits a saved puzzle must keep, checked before anything of its size is allocated.
    static constexpr int MAX_PICTURE_SIDE = 4096;
    static constexpr int MAX_MASK_SIDE = 1024;
    static constexpr int MAX_MASKS = 16;
    static constexpr int MAX_GRID_SIDE = 16;
    static constexpr int MAX_JOINTS_PER_PIECE = 4;
    static constexpr size_t MAX_FILE_BYTES = 64u * 1024 * 1024;

    // An empty maker (no picture, no pieces).
    PuzzlePieceMaker() = default;
    // Cuts `image` into NoOfPiecesInRow columns and NoOfPiecesInCol rows with the joint shapes
    // of `JointMaskImage`. Bad input is logged and leaves the maker without pieces.
    PuzzlePieceMaker(Image image, std::vector<Image> JointMaskImage, int NoOfPiecesInRow, int NoOfPiecesInCol,
                     SecondsClock clock = CurrentSecondOfMinute);

    // True when the cut succeeded (or a saved puzzle was read): every image and the grid exist.
    bool HasPieces() const { return !_pieces.empty(); }

    int NoOfPiecesInRow() const { return _columns; }
    int NoOfPiecesInCol() const { return _rows; }
    int PieceWidthWithoutJoint() const { return _pieceWidth; }
    int PieceHeightWithoutJoint() const { return _pieceHeight; }
    const Image& PuzzleOrigionalImage() const { return _original; }
    const Image& PuzzleImage() const { return _cut; }
    int PuzzleImageWidth() const { return _original ? _original->width() : 0; }
    int PuzzleImageHeight() const { return _original ? _original->height() : 0; }
    const std::vector<Image>& JointMasks() const { return _masks; }
    const Image& LeftJointsMaskImage() const { return _left; }
    const Image& RightJointsMaskImage() const { return _right; }
    const Image& TopJointsMaskImage() const { return _top; }
    const Image& BotJointsMaskImage() const { return _bottom; }
    const Image& CreatedBackgroundImage() const { return _background; }
    // The piece records, indexed [row][column].
    const std::vector<std::vector<PuzzleMaker::SPieceInfo>>& CreatedPiecesData() const { return _pieces; }

    // Writes the puzzle to `FilePath` (replacing it only once the whole file is written).
    // False, with a log line, when the maker has no pieces or the file cannot be written.
    bool SaveData(const std::string& FilePath) const;
    // Reads a shipped saved puzzle: only the file name of `FilePath` is used, looked up in the
    // game's puzzle folder. Throws PuzzleFileError with the reason when it cannot be read.
    static PuzzlePieceMaker LoadData(const std::string& FilePath);
    // Reads a saved puzzle from a stream; throws PuzzleFileError when it is not a whole,
    // well-formed puzzle within the limits above.
    static PuzzlePieceMaker LoadStreamData(std::istream& stream);
    // The folder of shipped saved puzzles, below the data folder.
    static constexpr const char* PUZZLE_FOLDER = "puzzles";
    // Reads saved puzzles from another folder (tests); empty: the shipped one.
    static void SetPuzzleFolder(std::string folder);
    static std::string PuzzleFolder();

private:
    // A joint shape prepared for one side: its size and, per row, the runs of dark pixels.
    struct PreparedMask {
        int width = 0, height = 0;
        std::vector<std::vector<std::pair<int, int>>> runs;  // [row] -> [first, end)
    };

    bool GenerateJigsawPieces(const SecondsClock& clock);
    bool DrawCustomPieceJointsMask(const SecondsClock& clock, std::vector<engine::PixelBuffer>& sides,
                                   engine::PixelBuffer& working);
    static PreparedMask Prepare(const engine::PixelBuffer& mask, int degrees, int size);
    void PuzzleImgToBackgroundImage();

    int _columns = 0, _rows = 0;
    int _pieceWidth = 0, _pieceHeight = 0;
    Image _original, _cut, _left, _right, _top, _bottom, _background;
    std::vector<Image> _masks;
    std::vector<std::vector<PuzzleMaker::SPieceInfo>> _pieces;
};
