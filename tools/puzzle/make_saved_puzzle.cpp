// Cuts one of the game's puzzle pictures and saves it as a saved puzzle, the form the game reads
// instead of cutting when a picture names a `savedPuzzle` in data/scenes/Puzzle.json.
//
//   build/tools/puzzle/make_saved_puzzle puzzle/pictures/hospital 3 3 17 data/puzzles/hospital.pzl
//       puzzle/masks/knob_round puzzle/masks/knob_tall puzzle/masks/knob_wide puzzle/masks/knob_small
//
// Arguments: the picture (under data/art/, drawn 1024 pixels wide), columns, rows, the second
// that seeds the joint layout, the file to write, then the joint masks in the game's order.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "game/minigames/puzzle/JigsawPuzzleCreator.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s PICTURE COLUMNS ROWS SECOND OUT.pzl MASK...\n", argv[0]);
        return 2;
    }
    auto picture = engine::PixelBuffer::Load(argv[1], 1024);
    if (!picture) return 1;
    std::vector<PuzzlePieceMaker::Image> masks;
    for (int i = 6; i < argc; ++i) {
        auto mask = engine::PixelBuffer::Load(argv[i], JigsawPuzzleCreator::JOINT_MASK_SIDE);
        if (!mask) return 1;
        masks.push_back(engine::Texture::Create(std::move(*mask)));
    }
    const int second = std::atoi(argv[4]);
    PuzzlePieceMaker maker(engine::Texture::Create(std::move(*picture)), masks, std::atoi(argv[2]), std::atoi(argv[3]), [second] { return second; });
    if (!maker.HasPieces() || !maker.SaveData(argv[5])) return 1;
    std::printf("%s: %dx%d pieces of %dx%d pixels\n", argv[5], maker.NoOfPiecesInRow(), maker.NoOfPiecesInCol(), maker.PieceWidthWithoutJoint(),
                maker.PieceHeightWithoutJoint());
    return 0;
}
