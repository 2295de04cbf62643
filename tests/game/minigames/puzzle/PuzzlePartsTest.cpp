// The jigsaw's small parts on their own: the cell arithmetic, the blink's refusals and the
// muted music player.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/puzzle/AudioManager.h"
#include "game/minigames/puzzle/ColorAnimator.h"
#include "game/minigames/puzzle/JigsawPuzzleCreator.h"
#include "game/minigames/puzzle/PPPiecePositionDetection.h"

// Checks small pieces of the jigsaw without its scene: turning a piece number into row and column,
// mapping a cell to texture coordinates, reading numbers out of object names, the colour blink and
// the muted music. The first three are static calls with plain inputs; the last two put a
// component on a board object and drive it by hand.
TEST(PuzzlePartsTest, ArrayPositionsBecomeRowAndColumn) {
    // Position 11 in 3 rows of 4 columns is row 11 / 4 = 2, column 11 % 4 = 3. A position outside
    // the grid, or a grid without rows or columns, gives false.
    struct Case { int position, rows, columns; bool ok; int row, column; } cases[] = {
        {0, 3, 3, true, 0, 0},   {4, 3, 3, true, 1, 1},   {8, 3, 3, true, 2, 2},    {11, 3, 4, true, 2, 3},
        {9, 3, 3, false, -1, -1}, {-1, 3, 3, false, -1, -1}, {0, 0, 3, false, -1, -1}, {0, 3, 0, false, -1, -1},
    };
    for (const Case& c : cases) {
        // Starting at 7 proves that a refusal writes -1 into both outputs instead of leaving them
        // alone.
        int row = 7, column = 7;
        EXPECT_EQ(JigsawPuzzleCreator::ArrayPosToRC(c.position, c.rows, c.columns, row, column), c.ok) << c.position;
        EXPECT_EQ(row, c.row) << c.position;
        EXPECT_EQ(column, c.column) << c.position;
    }
}

TEST(PuzzlePartsTest, APieceMapsExactlyItsCell) {
    engine::Object o("Piece5");
    auto* r = o.AddComponent<engine::MeshRenderer>();
    r->mesh = engine::Mesh::Quad(1, 1);
    // The arguments run column, row, rows, columns. Column 1 of 4 spans 0.25 to 0.5 across; row 2
    // of 3, counted from the bottom, spans 2/3 to 1.
    JigsawPuzzleCreator::SetPuzzlePieceUV(*r, 1, 2, 3, 4);  // column 1, row 2 of 4 x 3
    ASSERT_EQ(r->mesh.uv.size(), 4u);
    EXPECT_FLOAT_EQ(r->mesh.uv[0].x, 0.25f);  // bottom-left
    EXPECT_FLOAT_EQ(r->mesh.uv[0].y, 2 / 3.0f);
    EXPECT_FLOAT_EQ(r->mesh.uv[1].x, 0.5f);  // top-right
    EXPECT_FLOAT_EQ(r->mesh.uv[1].y, 1.0f);
    EXPECT_EQ(r->mesh.uv[2], (engine::Vec2{r->mesh.uv[1].x, r->mesh.uv[0].y}));  // bottom-right
    EXPECT_EQ(r->mesh.uv[3], (engine::Vec2{r->mesh.uv[0].x, r->mesh.uv[1].y}));  // top-left
}

TEST(PuzzlePartsTest, TargetBoxesReadTheNumbersOfTheirNames) {
    // The second argument is the length of the prefix to skip: 5 for Piece, 18 for
    // BackgroundCollider.
    EXPECT_EQ(PPPiecePositionDetection::NumberAfter("Piece12", 5), 12);
    EXPECT_EQ(PPPiecePositionDetection::NumberAfter("BackgroundCollider3", 18), 3);
    EXPECT_EQ(PPPiecePositionDetection::NumberAfter("Piece", 5), -1);
    EXPECT_EQ(PPPiecePositionDetection::NumberAfter("PieceX1", 5), -1);
    // Eleven nines do not fit a 32-bit int, and the result is -1 rather than a wrapped number.
    EXPECT_EQ(PPPiecePositionDetection::NumberAfter("Piece99999999999", 5), -1);
}

TEST(PuzzlePartsTest, ABlinkNeedsAPieceBlinksAndSpeed) {
    engine::Object board("Board");
    auto* animator = board.AddComponent<ColorAnimator>();
    engine::Object piece("Piece0");
    piece.AddComponent<engine::MeshRenderer>();
    animator->StartEffect(nullptr, {1, 0, 0, 1}, 2, 5);
    animator->StartEffect(&piece, {1, 0, 0, 1}, 0, 5);
    animator->StartEffect(&piece, {1, 0, 0, 1}, 2, 0);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->effectsStarted(), 0);
    animator->StartEffect(&piece, {1, 0, 0, 1}, 2, 5);
    EXPECT_TRUE(animator->IsPlaying());
    animator->Update(1 / 60.0f);
    // The blink colour is red, so moving towards it lowers green from 1.
    EXPECT_LT(ColorAnimator::PieceColor(piece).g, 1.0f);
    animator->ResetAnimator();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(ColorAnimator::PieceColor(piece), engine::Color::White());
}

TEST(PuzzlePartsTest, MutedMusicReachesTheMixerOnlyWhenUnmuted) {
    engine::Runtime runtime;
    engine::Audio audio{runtime};  // the dummy device
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio device";
    engine::Object* board = runtime.scenes().CreateScene("PuzzleAudio")->CreateRoot("Board");
    auto* manager = board->AddComponent<AudioManager>();
    std::vector<int16_t> samples(22050, 600);
    auto music = engine::AudioClip::FromSamples("music", samples.data(), samples.size(), 1, 22050);

    manager->PlayMusic(music);
    EXPECT_TRUE(manager->musicMuted());
    EXPECT_TRUE(manager->musicPlaying());
    EXPECT_FALSE(audio.IsPlaying(*music));
    // While muted from the start, the clip is not even decoded; that waits for the first unmute.
    EXPECT_FALSE(music->decoded());

    manager->ToggleMusic(true);
    EXPECT_TRUE(audio.IsPlaying(*music));
    EXPECT_TRUE(music->decoded());
    // Muted again it goes on silently, without starting over.
    manager->ToggleMusic(false);
    EXPECT_TRUE(manager->musicPlaying());
    EXPECT_TRUE(audio.IsPlaying(*music));
    // Locals die in reverse order, audio before runtime, so the board's AudioManager is unloaded
    // while the audio still exists.
    runtime.scenes().UnloadAll();
}
