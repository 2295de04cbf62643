#pragma once
// JigsawPuzzleCreator: the board of a jigsaw. It has the picture cut (or a saved puzzle read)
// and makes one piece object per cell from its child "Piece", each with four joint children
// that show the knobs the piece pushes into its neighbours' cells.
//
// One piece is one world unit wide and as high as its cell is in proportion. The board is scaled
// to the whole grid and, when DisplayCompletedImage, shows the greyscale picture.
//
// The cut runs on a worker thread for CUT_FRAMES frames (while the curtain still covers the
// screen); the scene objects are then made on the main thread over two end-of-frame steps.
// Once they are made, the board's pictures keep only the renderer's copy of their pixels.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

class JigsawPuzzleCreator : public engine::Component {
public:
    // --- set in the scene
    // The picture to cut; when unset, PuzzleImageArt is drawn PuzzleImageArtWidth pixels wide.
    PuzzlePieceMaker::Image PuzzleImage;
    std::string PuzzleImageArt;
    int PuzzleImageArtWidth = 1024;
    // The joint shapes; when unset, JointMaskArt is drawn JOINT_MASK_SIDE pixels square.
    std::vector<PuzzlePieceMaker::Image> JointMaskImage;
    std::vector<std::string> JointMaskArt;
    static constexpr int JOINT_MASK_SIDE = 128;
    // Frames the worker gets for the cut before the start-up routine waits for it.
    static constexpr int CUT_FRAMES = 15;
    int PiecesInRow = 3;
    int PiecesInCol = 3;
    bool DisplayCompletedImage = true;
    // Read the saved puzzle PMFilePath (a file name in the game's puzzle folder) instead of cutting.
    bool UseFilePath = false;
    std::string PMFilePath;
    int _selectedFileIndex = 0;
    // The clock whose seconds seed the joint layout (tests fix it).
    PuzzlePieceMaker::SecondsClock clock = PuzzlePieceMaker::CurrentSecondOfMinute;

    // One piece is one world unit wide and as high as its cell is in proportion.
    float PieceWidthInWorld() const { return 1.0f; }
    float PieceHeightInWorld() const;

    // The maker of this puzzle (null until the cut is done or when it failed).
    const PuzzlePieceMaker* maker() const { return _maker.get(); }
    // The piece objects, index column + row x columns (empty until they are made).
    const std::vector<engine::Ref<engine::Object>>& pieces() const { return _puzzlePieces; }
    // True once the start-up routine made the pieces.
    bool piecesCreated() const { return _piecesCreated; }
    // True once the start-up routine is over, whether or not it made pieces.
    bool creationFinished() const { return _isFileLoadingComplete; }

    // Share of a cell by which a piece's texture coordinates are inset on each side (none: see
    // SetPuzzlePieceUV).
    static constexpr float UV_INSET = 0.0f;
    // Maps a piece's quad onto cell (x, y) of a rows x columns grid, inset UV_INSET of the cell per side.
    static void SetPuzzlePieceUV(engine::MeshRenderer& piece, int x, int y, int rows, int columns);
    // row = position div columns, column = position mod columns; false (both -1) when out of range.
    static bool ArrayPosToRC(int position, int rows, int columns, int& row, int& column);

    void HideAllPieces();
    void ShowAllPieces();

    void OnDestroy() override;
    const char* TypeName() const override { return "JigsawPuzzleCreator"; }

protected:
    // The start-up routine: cut (or read), then build the pieces over two end-of-frame steps.
    // Subclasses run it from their own start-up and wait for it.
    engine::Routine CreateJigsawPuzzle();
    // The object of a piece, or null.
    engine::Object* PieceAt(int index) const;

    std::shared_ptr<PuzzlePieceMaker> _maker;
    std::vector<engine::Ref<engine::Object>> _puzzlePieces;
    engine::Ref<engine::Object> _actualImage;
    engine::Ref<engine::Object> _puzzlePieceInst;
    engine::Ref<engine::Object> parentCamTransform;
    engine::Ref<engine::Camera> parentCam;
    bool _isFileLoadingComplete = false;
    bool _piecesCreated = false;

private:
    struct CutJob;
    static void RunCut(std::shared_ptr<CutJob> job);
    // Shrinks a knob child's quad (mapped onto cell (x, y)) to the box of the knob's pixels.
    static void CropToKnob(engine::MeshRenderer& joint, const engine::Texture& side, int x, int y, int rows, int columns);
    // Logs why there are no pieces and takes the board away (the rest of the scene stays).
    void RemoveBoard(const std::string& reason);
};
