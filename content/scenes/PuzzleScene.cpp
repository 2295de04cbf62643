/*
 * Registers the jigsaw mini-game as a scene builder that runs when the scene is created, along
 * with a prefab for the finished picture. The builder reads the scene's layout, puts up the shared
 * frame, camera, backdrops and buttons, and hands references to them to one Puzzle component,
 * which runs the game from then on. No board is built here: Puzzle receives a buildBoard callback
 * that makes one for a given picture under the camera. Settings missing from the layout fall back
 * to the component's own member values or to PuzzleSceneDefaults.
 */
#include "content/scenes/PuzzleScene.h"

#include <string>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "content/scenes/MiniGameFrame.h"
#include "content/ui/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/EnumExtensions.h"
#include "game/core/SceneNames.h"
#include "game/minigames/puzzle/ActualImageObjController.h"
#include "game/minigames/puzzle/AudioManager.h"
#include "game/minigames/puzzle/ColorAnimator.h"
#include "game/minigames/puzzle/PPPiecePositionDetection.h"
#include "game/minigames/puzzle/PPPuzzleController.h"
#include "game/minigames/puzzle/Puzzle.h"
#include "game/minigames/puzzle/VerticalObjectSlider.h"

namespace content {

namespace {

// Sorting orders in the Default layer: board, pieces, the finished picture.
constexpr int BOARD_ORDER = 1, PIECE_ORDER = 2, FINISHED_ORDER = 3;
// The game's buttons lie under the frame's canvas (its back control stays on top).
constexpr int CONTROLS_ORDER = 5;

// The scene's look where its layout leaves a field out (the game's own numbers are its
// components' members): these numbers stand here alone.
struct PuzzleSceneDefaults {
    engine::Color background = engine::Color::FromHex(0xFBEFC4);
    engine::Vec2 pieceCollider{0.7f, 0.7f};
};

// Adds a one by one quad in the Default layer without giving it a picture. The size on screen
// comes from the object's scale, and the renderer is returned so that the caller can go on
// adjusting it.
engine::MeshRenderer* Quad(engine::Object* o, int order) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::Mesh::Quad(1, 1);
    r->sortingLayerName = "Default";
    r->sortingOrder = order;
    return r;
}

// A missing field and an empty path both give null, so a layout can leave out a sound without a
// load being tried on an empty path.
std::shared_ptr<engine::AudioClip> Sound(const LayoutNode& sounds, const char* field) {
    std::string path = sounds.String(field, "");
    return path.empty() ? nullptr : engine::AudioClip::Load(path);
}

// The board of one picture under the camera: its piece and target templates and the play.
PPPuzzleController* BuildBoard(engine::Object& camera, const SceneLayout& layout, const PuzzlePicture& picture) {
    const LayoutNode root = layout.Root();
    const LayoutNode board = root.Child("board");
    const LayoutNode play = root.Child("play");
    engine::Object* o = camera.CreateChild("Board");
    const engine::Vec2 at = board.Vec2("position", {0, 0});
    // The default depth of 10 cancels the camera's own z of -10, which puts the board on the plane
    // z = 0 of the game root. The board also shares the camera's sideways offset, being its child.
    o->transform.SetLocalPosition({at.x, at.y, board.Float("depth", 10)});
    // The board's own quad starts switched off, so the board shows nothing of itself until its
    // renderer is enabled.
    Quad(o, BOARD_ORDER)->SetEnabled(false);

    engine::Object* piece = o->CreateChild("Piece");
    Quad(piece, PIECE_ORDER);
    auto* body = piece->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // The body is dynamic, so gravity has to be zero or loose pieces would fall off the table.
    body->SetGravityScale(0);
    auto* capsule = piece->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(root.Child("pieceCollider").Vec2("size", PuzzleSceneDefaults{}.pieceCollider));
    // As a trigger the capsule reports overlaps without pushing other pieces away.
    capsule->SetTrigger(true);
    // This is a template, so it stays inactive and takes no part in the play itself.
    piece->SetActive(false);

    engine::Object* box = o->CreateChild("Collider");
    box->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
    box->AddComponent<PPPiecePositionDetection>();

    o->AddComponent<AudioManager>();
    o->AddComponent<ColorAnimator>();
    auto* slider = o->AddComponent<VerticalObjectSlider>();
    // The current value is passed as the fallback, so a layout without this field leaves the
    // component's own number in place. The blink and colour settings below work the same way.
    slider->_spacing = play.Float("sliderSpacing", slider->_spacing);
    auto* controller = o->AddComponent<PPPuzzleController>();
    // Art, grid, saved puzzle and display mode come from the picture, while the masks, blinking
    // and sounds come from the scene's layout and are the same for each picture.
    controller->PuzzleImageArt = picture.art;
    controller->JointMaskArt = root.Strings("masks");
    controller->PiecesInRow = picture.columns;
    controller->PiecesInCol = picture.rows;
    // Derived from the path, so the two cannot disagree: a picture with no saved puzzle turns file
    // loading off.
    controller->UseFilePath = !picture.savedPuzzle.empty();
    controller->PMFilePath = picture.savedPuzzle;
    controller->PiecesDisplayMode = picture.mode;
    controller->BlinkSpeed = play.Float("blinkSpeed", controller->BlinkSpeed);
    controller->NoOfTimesToBlink = play.Int("blinks", controller->NoOfTimesToBlink);
    controller->WrongPieceAnimationColor = play.Color("wrongColor", controller->WrongPieceAnimationColor);
    const LayoutNode sounds = play.Child("sounds");
    controller->PiecePickupSound = Sound(sounds, "pickup");
    controller->PiecePlacedSound = Sound(sounds, "placed");
    controller->WrongPlacementSound = Sound(sounds, "wrong");
    controller->PuzzleCompletionSound = Sound(sounds, "complete");
    controller->BackgroundMusic = Sound(sounds, "music");
    return controller;
}

// Reads the picture list in layout order. Columns, rows and mode keep PuzzlePicture's own defaults
// when the entry leaves them out.
std::vector<PuzzlePicture> Pictures(const LayoutNode& root) {
    std::vector<PuzzlePicture> out;
    for (const LayoutNode& p : root.List("pictures")) {
        PuzzlePicture picture;
        picture.art = p.RequiredString("art", "");
        picture.columns = p.Int("columns", picture.columns);
        picture.rows = p.Int("rows", picture.rows);
        picture.savedPuzzle = p.String("savedPuzzle", "");
        if (p.Has("mode")) {
            const std::string mode = p.String("mode", "");
            // An unknown mode name throws. Catching it here costs only that one setting: the error
            // is logged with the file and path, and the picture stays in the list with its default
            // mode.
            try {
                picture.mode = EnumExtensions::ToEnum<EPieceDisplayMode>(mode);
            } catch (const std::exception&) {
                engine::Log::Error("[SceneLayout] {0}: {1}.mode: no display mode '{2}'", p.file(), p.path(), mode);
            }
        }
        // An entry without art is dropped, so the list can be shorter than the layout's and can
        // even be empty.
        if (!picture.art.empty()) out.push_back(picture);
    }
    return out;
}

// Makes a picture at the parent's origin, moved only in depth. Layer and order come from the
// caller because the table and the board frame belong to different layers.
engine::Object* Backdrop(engine::Object* parent, const std::string& name, const LayoutNode& look, const char* layer, int order) {
    engine::Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition({0, 0, look.Float("depth", 0)});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath(look.RequiredString("picture", ""));
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = order;
    return o;
}

}  // namespace

void RegisterPuzzleScene() {
    engine::Prefab::Register("TestBackgroundImage", [](engine::Object& root) {
        Quad(&root, FINISHED_ORDER);
        root.AddComponent<ActualImageObjController>();
    });
    engine::SceneRegistry::Register(SceneNames::GAME_PUZZLE, [](engine::Scene& scene) {
        const SceneLayout layout = SceneLayout::Load(SceneNames::GAME_PUZZLE);
        const LayoutNode root = layout.Root();
        const LayoutNode buttons = root.Child("buttons");
        // The frame comes first because its root is the parent of the camera, the backdrops and
        // the Puzzle component.
        MiniGameFrameParts parts = BuildMiniGameFrame(scene, SceneNames::GAME_PUZZLE, buttons.Child("back"));
        engine::Object* game = parts.root;
        BuildAmbient(*game, std::string("Ambient_") + SceneNames::GAME_PUZZLE, root);
        auto* puzzle = game->AddComponent<Puzzle>();
        puzzle->pictures = Pictures(root);

        engine::Object* camera = game->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition({0.28f, 0, -10});
        auto* cam = camera->AddComponent<engine::Camera>();
        const engine::Color32 background = root.Child("camera").Color("background", PuzzleSceneDefaults{}.background).ToColor32();
        // Packs the colour as 0xRRGGBB, dropping alpha. The default gives 0xFB << 16 | 0xEF << 8 |
        // 0xC4 = 0xFBEFC4.
        cam->backgroundColor = (uint32_t{background.r} << 16) | (uint32_t{background.g} << 8) | background.b;
        cam->orthographicSize = 2;
        puzzle->camera = engine::Ref<engine::Camera>(cam);

        const LayoutNode table = root.Child("table");
        puzzle->table = engine::Ref<engine::Object>(Backdrop(game, "Table", table, "Background", 0));
        puzzle->tableHeight = table.Float("height", puzzle->tableHeight);
        const LayoutNode frame = root.Child("boardFrame");
        // Order 0 in the Default layer puts the frame beneath the board (1), the pieces (2) and
        // the finished picture (3).
        puzzle->boardFrame = engine::Ref<engine::Object>(Backdrop(game, "BoardFrame", frame, "Default", 0));
        puzzle->frameWellWidth = frame.Float("wellWidth", puzzle->frameWellWidth);
        // Called only after the camera, both backdrops and their measures have been handed over.
        // Moving it up would run the fitting without them.
        puzzle->FitToCamera();
        // The layout is copied into the callback because the local one ends with this builder,
        // while boards are built later. The camera is held as a plain pointer, so the callback
        // must not be used after that object is destroyed.
        puzzle->buildBoard = [camera, layout](const PuzzlePicture& picture) { return BuildBoard(*camera, layout, picture); };

        engine::Object* canvas = scene.CreateRoot("PuzzleControls");
        canvas->AddComponent<engine::Canvas>()->sortingOrder = CONTROLS_ORDER;
        auto button = [&](const char* field, const char* name, void (Puzzle::*action)()) {
            engine::Object* o = UiPictureRect(canvas, name, buttons.Child(field));
            // The click handler keeps a Ref and checks it, so a press after the Puzzle is gone
            // does nothing. It copies the Ref and the action, since this helper's own captures are
            // references to locals of the builder.
            engine::Ref<Puzzle> target(puzzle);
            UiButton(o, [target, action] {
                if (Puzzle* p = target.Get()) (p->*action)();
            });
            return o;
        };
        button("reset", "PuzzleResetButton", &Puzzle::ResetPuzzle);
        puzzle->nextButton = engine::Ref<engine::Object>(button("next", "PuzzleNextButton", &Puzzle::Next));
        puzzle->sliderUpButton = engine::Ref<engine::Object>(button("sliderUp", "PuzzleSliderUp", &Puzzle::SliderUp));
        puzzle->sliderDownButton = engine::Ref<engine::Object>(button("sliderDown", "PuzzleSliderDown", &Puzzle::SliderDown));
        // Next and the two slider buttons start hidden, and Puzzle holds Refs to them. Reset is
        // left visible and needs no Ref.
        for (auto* b : {puzzle->nextButton.Get(), puzzle->sliderUpButton.Get(), puzzle->sliderDownButton.Get()}) b->SetActive(false);
    });
}

}  // namespace content
