// Fuzzes reading a saved jigsaw puzzle. A file that reads has a whole grid within the limits,
// and saving it and reading it back gives the same grid and pictures.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    PuzzlePieceMaker maker;
    try {
        maker = PuzzlePieceMaker::LoadStreamData(in);
    } catch (const PuzzleFileError&) {
        return 0;
    }
    const auto& grid = maker.CreatedPiecesData();
    if (!maker.HasPieces() || static_cast<int>(grid.size()) != maker.NoOfPiecesInCol() || maker.NoOfPiecesInRow() > PuzzlePieceMaker::MAX_GRID_SIDE ||
        maker.PuzzleImageWidth() > PuzzlePieceMaker::MAX_PICTURE_SIDE)
        std::abort();
    static const std::filesystem::path file = FuzzFolder("puzzle_file") / "again.pzl";
    if (!maker.SaveData(file.string())) std::abort();
    std::ifstream again(file, std::ios::binary);
    PuzzlePieceMaker read = PuzzlePieceMaker::LoadStreamData(again);
    if (read.CreatedPiecesData() != grid || read.PuzzleImage()->pixels().pixels() != maker.PuzzleImage()->pixels().pixels()) std::abort();
    return 0;
}
