// Jigsaw play in the real scene, headless on fixed frames: a finger picks pieces up and carries
// them over the board.
#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/minigames/puzzle/PuzzleFixture.h"

namespace {

// The pictures of data/scenes/Puzzle.json: the hospital read from its saved puzzle (3 x 3), the
// ambulance cut at run time (4 x 3), the helicopter in the slider (3 x 3).
constexpr int HOSPITAL = 0, AMBULANCE = 1, HELICOPTER = 2;

}  // namespace

TEST_F(PuzzleFixture, AThreeByThreePuzzleNumbersItsPiecesFromBottomLeftToTopRight) {
    Show(HOSPITAL);
    const auto& pieces = controller()->pieces();
    ASSERT_EQ(pieces.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(pieces[i].Get()) << i;
        EXPECT_EQ(pieces[i]->name, "Piece" + std::to_string(i));
        ASSERT_TRUE(Box(i)) << i;
    }
    // Piece 0 shows the bottom-left cell and its box lies bottom-left; 8 the top-right.
    const auto& uv0 = pieces[0]->GetComponent<engine::MeshRenderer>()->mesh.uv;
    const auto& uv8 = pieces[8]->GetComponent<engine::MeshRenderer>()->mesh.uv;
    EXPECT_NEAR(uv0[0].x, 0.0f, 1e-6f);
    EXPECT_NEAR(uv0[0].y, 0.0f, 1e-6f);
    EXPECT_NEAR(uv8[1].x, 1.0f, 1e-6f);
    EXPECT_NEAR(uv8[1].y, 1.0f, 1e-6f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_LE(Box(0)->transform.position().x, Box(i)->transform.position().x);
        EXPECT_LE(Box(0)->transform.position().y, Box(i)->transform.position().y);
        EXPECT_GE(Box(8)->transform.position().x, Box(i)->transform.position().x);
        EXPECT_GE(Box(8)->transform.position().y, Box(i)->transform.position().y);
    }
    // Each knob child shows the cell it points into, and only where the piece has a knob.
    for (int i = 0; i < 9; ++i) {
        const int x = i % 3, y = i / 3;
        const PuzzleMaker::SPieceInfo& info = controller()->maker()->CreatedPiecesData()[y][x];
        struct Side { const char* name; PuzzleMaker::EJointPosition side; } sides[] = {
            {"LeftJoint", PuzzleMaker::EJointPosition::Left}, {"RightJoint", PuzzleMaker::EJointPosition::Right},
            {"TopJoint", PuzzleMaker::EJointPosition::Top}, {"BottomJoint", PuzzleMaker::EJointPosition::Bottom}};
        for (const Side& s : sides) {
            bool found = false;
            bool knob = info.GetJoint(s.side, found).JointType() == PuzzleMaker::EJointType::Male && found;
            EXPECT_EQ(pieces[i]->FindChild(s.name)->activeSelf(), knob) << "Piece" << i << " " << s.name;
        }
    }
}

TEST_F(PuzzleFixture, OneAtATimeOffersPieceZeroFirstAndEachPlacementRevealsOneMore) {
    Show(AMBULANCE);
    const int count = controller()->pieceCount();
    ASSERT_EQ(count, 12);
    auto active = [&] {
        int n = 0;
        for (const auto& p : controller()->pieces()) n += p->activeSelf();
        return n;
    };
    EXPECT_EQ(active(), 1);
    EXPECT_TRUE(controller()->pieces()[0]->activeSelf());
    for (int placed = 1; placed < count; ++placed) {
        int loose = -1;
        for (int i = 0; i < count; ++i)
            if (controller()->pieces()[i]->activeSelf() && !controller()->IsPlaced(i)) loose = i;
        ASSERT_GE(loose, 0);
        Place(loose);
        EXPECT_EQ(controller()->piecesPlaced(), placed);
        EXPECT_EQ(active(), placed + 1) << "after " << placed << " placements";
    }
}

TEST_F(PuzzleFixture, AWrongBoxBlinksAndBuzzesAndThePieceStillSnapsAtItsOwn) {
    Show(HOSPITAL);
    // From the loose spot over the boxes of cells 3 and 4, then down to its own cell 0.
    Drag({ScreenOf(Piece(0)), ScreenOf(Box(3)), ScreenOf(Box(4)), ScreenOf(Box(0))});
    EXPECT_EQ(Count(Effects(), "puzzle_wrong"), 2);
    EXPECT_EQ(controller()->colorAnimator()->effectsStarted(), 2);
    EXPECT_TRUE(controller()->IsPlaced(0));
    const engine::Vec3 at = Piece(0)->transform.position(), box = Box(0)->transform.position();
    EXPECT_FLOAT_EQ(at.x, box.x);
    EXPECT_FLOAT_EQ(at.y, box.y);
    // The blink ends white.
    runtime->StepFrames(120);
    EXPECT_FALSE(controller()->colorAnimator()->IsPlaying());
    EXPECT_EQ(ColorAnimator::PieceColor(*Piece(0)), engine::Color::White());
}

TEST_F(PuzzleFixture, APieceLetGoElsewhereGoesBackExactlyWhereItWasPickedUp) {
    Show(HOSPITAL);
    const engine::Vec3 before = Piece(0)->transform.position();
    const engine::Vec2 above = ScreenOf(Box(7)) + engine::Vec2{0, 150};
    Drag({ScreenOf(Piece(0)), above});
    EXPECT_FALSE(controller()->IsHoldingPiece());
    EXPECT_FALSE(controller()->IsPlaced(0));
    EXPECT_EQ(Piece(0)->transform.position(), before);
    EXPECT_EQ(Count(Effects(), "puzzle_pickup"), 1);
}

TEST_F(PuzzleFixture, TheLastPiecePlaysOnlyTheCompletionSoundAndShowsThePicture) {
    Show(HOSPITAL);
    PlaceAll();
    ASSERT_TRUE(controller()->complete());
    const auto& effects = Effects();
    EXPECT_EQ(Count(effects, "puzzle_place"), 8);
    EXPECT_EQ(Count(effects, "puzzle_complete"), 1);
    EXPECT_EQ(effects.back(), "puzzle_complete");
    // Since the last piece was picked up: no placement sound (a wrong box on the way may buzz).
    const auto lastPickup = std::find(effects.rbegin(), effects.rend(), "puzzle_pickup");
    ASSERT_NE(lastPickup, effects.rend());
    EXPECT_EQ(std::count(effects.rbegin(), lastPickup, "puzzle_place"), 0);
    for (const auto& p : controller()->pieces()) EXPECT_FALSE(p->activeSelf());
    ASSERT_TRUE(Find("ActualPuzzleImage"));
    EXPECT_TRUE(Find("PuzzleNextButton"));
    // It shows on the board, though the finger that placed the last piece was still down on it.
    EXPECT_EQ(Find("ActualPuzzleImage")->transform.position().x, controller()->object()->transform.position().x);
    EXPECT_EQ(Find("ActualPuzzleImage")->transform.position().y, controller()->object()->transform.position().y);
    // The child can drag the finished picture about.
    const engine::Vec3 before = Find("ActualPuzzleImage")->transform.position();
    Drag({ScreenOf(Find("ActualPuzzleImage")), ScreenOf(Find("ActualPuzzleImage")) + engine::Vec2{-80, 40}});
    const engine::Vec3 after = Find("ActualPuzzleImage")->transform.position();
    EXPECT_LT(after.x, before.x);
    EXPECT_GT(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
}

TEST_F(PuzzleFixture, APlacedPieceCannotBePickedUpUntilReset) {
    Show(HOSPITAL);
    Place(0);
    ASSERT_TRUE(controller()->IsPlaced(0));
    const engine::Vec3 placed = Piece(0)->transform.position();
    Drag({ScreenOf(Box(0)), ScreenOf(Box(0)) + engine::Vec2{200, 0}});
    EXPECT_EQ(Piece(0)->transform.position(), placed);
    EXPECT_EQ(Count(Effects(), "puzzle_pickup"), 1);

    puzzle->ResetPuzzle();
    runtime->StepFrames(2);
    EXPECT_EQ(controller()->piecesPlaced(), 0);
    EXPECT_FALSE(controller()->IsPlaced(0));
    for (int i = 0; i < controller()->pieceCount(); ++i) {
        EXPECT_EQ(controller()->pieces()[i]->activeSelf(), i == 0) << i;
        EXPECT_TRUE(controller()->pieces()[i]->GetComponent<engine::Collider2D>()->enabled()) << i;
    }
    Place(0);
    EXPECT_TRUE(controller()->IsPlaced(0));
    EXPECT_EQ(Count(Effects(), "puzzle_pickup"), 2);
}

TEST_F(PuzzleFixture, ThePuzzleMusicPlaysMuted) {
    Show(HOSPITAL);
    const AudioManager* audio = controller()->audioManager();
    ASSERT_TRUE(audio->musicClip());
    EXPECT_EQ(audio->musicClip()->name(), "music_minigames");
    EXPECT_TRUE(audio->musicMuted());
}

TEST_F(PuzzleFixture, TheSceneIsBuiltWithItsTableFittedToTheViewAndNoFrameBeforeTheBoard) {
    // What the loader's preparation rasterises: the scene as its builder leaves it, before any
    // frame has run.
    engine::Scene built("PuzzleAsBuilt");
    const engine::SceneRegistry::Builder* builder = engine::SceneRegistry::Get(SceneNames::GAME_PUZZLE);
    ASSERT_TRUE(builder);
    (*builder)(built);
    const Puzzle* fresh = built.Find("Puzzle")->GetComponent<Puzzle>();
    const engine::Object* table = built.Find("Table");
    ASSERT_TRUE(fresh && table && fresh->camera.Get());
    EXPECT_NEAR(table->transform.localScale().y, fresh->camera.Get()->orthographicSize * 2 / fresh->tableHeight, 1e-5f);
    EXPECT_FALSE(built.Find("BoardFrame")->activeSelf());
    // In play the frame shows round the board.
    Show(HOSPITAL);
    EXPECT_TRUE(Find("BoardFrame")->activeSelf());
}

TEST_F(PuzzleFixture, OnceDrawnTheBoardsPicturesAreKeptByTheRendererAlone) {
    Show(AMBULANCE);  // cut at run time
    graphics->Capture();  // a frame drawn
    const PuzzlePieceMaker* maker = controller()->maker();
    EXPECT_TRUE(maker->PuzzleImage()->pixelsReleased());
    EXPECT_TRUE(maker->CreatedBackgroundImage()->pixelsReleased());
    // The finished picture is not drawn before the end.
    EXPECT_FALSE(maker->PuzzleOrigionalImage()->pixelsReleased());
    EXPECT_EQ(maker->PuzzleImage()->width(), maker->PuzzleImageWidth());
    const std::string file = (folder.path / "shown.pzl").string();
    EXPECT_FALSE(maker->SaveData(file));
    EXPECT_TRUE(log.Contains("[PuzzlePieceMaker::SaveData] Cannot save " + file + ": the puzzle's pictures were handed to the renderer"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PuzzleFixture, TheSliderOffersEveryPieceAndScrolls) {
    Show(HELICOPTER);
    EXPECT_TRUE(Find("PuzzleSliderUp"));
    EXPECT_TRUE(Find("PuzzleSliderDown"));
    for (const auto& p : controller()->pieces()) EXPECT_TRUE(p->activeSelf());
    std::vector<float> ys;
    for (const auto& p : controller()->pieces()) ys.push_back(p->transform.position().y);
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 1.0f, 1e-4f);
    const float top = ys.back();
    puzzle->SliderUp();
    float highest = -1e9f;
    for (const auto& p : controller()->pieces()) highest = std::max(highest, p->transform.position().y);
    EXPECT_NEAR(highest, top + 1, 1e-4f);
    puzzle->SliderDown();
    highest = -1e9f;
    for (const auto& p : controller()->pieces()) highest = std::max(highest, p->transform.position().y);
    EXPECT_NEAR(highest, top, 1e-4f);
    // A piece taken from the slider to its cell leaves it; the rest close up.
    int lowestOnScreen = -1;
    for (int i = 0; i < 9; ++i) {
        const engine::Vec2 s = ScreenOf(Piece(i));
        if (s.y > 0 && s.y < HEIGHT && (lowestOnScreen < 0 || s.y > ScreenOf(Piece(lowestOnScreen)).y)) lowestOnScreen = i;
    }
    ASSERT_GE(lowestOnScreen, 0);
    Place(lowestOnScreen);
    EXPECT_TRUE(controller()->IsPlaced(lowestOnScreen));
}

TEST_F(PuzzleFixture, TheNextPictureFollowsAFinishedOne) {
    Show(HOSPITAL);
    PlaceAll();
    ASSERT_TRUE(Find("PuzzleNextButton"));
    puzzle->Next();
    WaitStarted();
    EXPECT_EQ(puzzle->currentPicture(), AMBULANCE);
    EXPECT_EQ(controller()->pieceCount(), 12);
    EXPECT_FALSE(Find("ActualPuzzleImage"));
    EXPECT_FALSE(Find("PuzzleNextButton"));
    EXPECT_TRUE(Find("Piece0"));
    EXPECT_FALSE(Find("Piece9"));
}
