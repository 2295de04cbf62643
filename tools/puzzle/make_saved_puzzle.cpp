// Cuts one of the game's puzzle pictures and saves it as a saved puzzle, the form the game reads
// instead of cutting when a picture names a `savedPuzzle` in data/scenes/Puzzle.json.
//
//   build/tools/puzzle/make_saved_puzzle puzzle/pictures/hospital 3 3 17 data/puzzles/hospital.pzl
//       puzzle/masks/knob_round puzzle/masks/knob_tall puzzle/masks/knob_wide puzzle/masks/knob_small
//
// Arguments: the picture (under data/art/, drawn 1024 pixels wide; or "noise:WxH", a picture of
// coloured noise, for the fuzzer's seeds), columns, rows, the second that seeds the joint layout,
// the file to write, then the joint masks in the game's order (128 pixels square; an eighth of
// the noise's width for noise).
#include <algorithm>
#include <cstdio>
#include <optional>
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
    std::optional<engine::PixelBuffer> picture;
    int w = 0, h = 0, maskSide = JigsawPuzzleCreator::JOINT_MASK_SIDE;
    if (std::sscanf(argv[1], "noise:%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 4096 && h <= 4096) {
        picture = engine::PixelBuffer(w, h);
        uint32_t s = 12345;
        for (auto& c : picture->pixels()) {
            s = s * 1664525u + 1013904223u;
            c = {static_cast<uint8_t>(s >> 24), static_cast<uint8_t>(s >> 16), static_cast<uint8_t>(s >> 8), 255};
        }
        maskSide = std::max(4, w / 8);
    } else {
        picture = engine::PixelBuffer::Load(argv[1], 1024);
    }
    if (!picture) return 1;
    std::vector<PuzzlePieceMaker::Image> masks;
    for (int i = 6; i < argc; ++i) {
        auto mask = engine::PixelBuffer::Load(argv[i], maskSide);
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
