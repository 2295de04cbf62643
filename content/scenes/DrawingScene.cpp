/*
 * Registers the template of a stroke and the builder of the drawing scene. The builder makes the
 * frame, camera and easel, then a Drawing component on the frame's root, which BuildBoard links to
 * the paint layers and BuildTools to the pens, widths and clear button. Button presses travel back
 * to that Drawing. The paper, the wet ink, the strokes and the tools are stacked by sorting orders
 * 0, 1, 2 and 5, which are set in different places and have to keep that sequence.
 */
#include "content/scenes/DrawingScene.h"

#include <string>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "content/scenes/MiniGameFrame.h"
#include "content/ui/UiParts.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/SceneNames.h"
#include "game/minigames/drawing/Drawing.h"
#include "game/minigames/drawing/DrawingBoard.h"
#include "game/minigames/drawing/Pen.h"

namespace content {

namespace {

using engine::Object;

constexpr const char* STROKE_TEMPLATE = "Prefabs/Drawing/Stroke";
// Below the frame's canvas, so its back control stays on top.
constexpr int TOOLS_SORTING_ORDER = 5;

// The paper the strokes go on, and the wet ink above it, over the easel's window.
DrawingBoard* BuildBoard(Object* root, Drawing* drawing, const LayoutNode& paper) {
    auto* board = root->AddComponent<DrawingBoard>();
    board->drawing = drawing;
    engine::Vec2 centre = paper.RequiredVec2("center", {0, 0});
    engine::Vec2 size = paper.RequiredVec2("size", {19.2f, 10.8f});
    // Both layers are made with the same centre and size, so wet ink lies exactly over the spot of
    // the paper it belongs to. The lambda captures by reference and is used within this function
    // alone.
    auto layer = [&](const char* name, int order) {
        Object* o = root->CreateChild(name);
        o->transform.SetLocalPosition({centre.x, centre.y, 0});
        auto* l = o->AddComponent<engine::PaintLayer>();
        l->size = size;
        l->sortingOrder = order;
        return l;
    };
    engine::PaintLayer* ink = layer("DrawingPaper", 0);
    // The background colour and art go to the paper alone; the wet layer above is not given them,
    // as it has to leave the paper visible.
    ink->background = paper.Color("background", engine::Color::White());
    ink->backgroundArt = paper.String("art", "");
    board->board = ink;
    board->wet = layer("DrawingWetInk", 1);
    return board;
}

// The pens, the widths and the sponge, under the frame's canvas (and its back control).
void BuildTools(engine::Scene& scene, Drawing* drawing, const LayoutNode& layout) {
    Object* canvas = scene.CreateRoot("DrawingTools");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = TOOLS_SORTING_ORDER;
    // The buttons live under a root of their own, apart from the Drawing's, so each handler keeps
    // a Ref and tests it before the call.
    engine::Ref<Drawing> self(drawing);
    int n = 0;
    for (const LayoutNode& look : layout.List("pens")) {
        Object* o = UiPictureRect(canvas, "Pen_" + std::to_string(n++), look);
        auto* pen = o->AddComponent<Pen>();
        // The pen keeps its colour as text, just as the layout gives it.
        pen->color = look.RequiredString("color", "#FFFFFFFF");
        drawing->pens.emplace_back(pen);
        UiButton(o, [self, p = engine::Ref<Pen>(pen)] {
            if (self && p) self->OnPenPressed(*p);
        });
    }
    n = 0;
    for (const LayoutNode& look : layout.List("sizes")) {
        // The index is copied for the handler because `n` goes on counting. It must match the
        // position in both sizeButtons and sizes, so each entry adds one element to each list in
        // the same pass.
        int index = n++;
        Object* o = UiPictureRect(canvas, "DrawingSize_" + std::to_string(index), look);
        drawing->sizeButtons.emplace_back(o->AddComponent<Pen>());
        drawing->sizes.push_back(look.RequiredFloat("width", 0.1f));
        UiButton(o, [self, index] {
            if (self) self->OnSizePressed(index);
        });
    }
    // The clear button needs no index or pen; it reaches the Drawing through the same Ref.
    UiButton(UiPictureRect(canvas, "DrawingClearButton", layout.Child("clearButton")), [self] {
        if (self) self->OnClearPressed();
    });
}

}  // namespace

void RegisterDrawingScene() {
    // The scene's builder loads this template by its path, so it is registered first. Order 2
    // draws a stroke over both paint layers and under the tools.
    engine::Prefab::Register(STROKE_TEMPLATE, [](Object& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        line->sortingOrder = 2;
    });
    engine::SceneRegistry::Register(SceneNames::GAME_DRAWING, [](engine::Scene& scene) {
        SceneLayout file = SceneLayout::Load(SceneNames::GAME_DRAWING);
        LayoutNode layout = file.Root();
        LayoutNode cameraLook = layout.Child("camera");

        // The frame comes first because it creates the root that the rest of the scene, apart from
        // the tools' canvas, is attached to.
        MiniGameFrameParts frame = BuildMiniGameFrame(scene, SceneNames::GAME_DRAWING, layout.Child("backButton"));
        Object* root = frame.root;
        BuildAmbient(*root, std::string("Ambient_") + SceneNames::GAME_DRAWING, layout);
        Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition(cameraLook.Vec3("position", {0, 0, -10}));
        auto* cam = camera->AddComponent<engine::Camera>();
        // Half the visible height: 5.4 shows 10.8 units, which is also the fallback height of the
        // paper.
        cam->orthographicSize = cameraLook.Float("size", 5.4f);
        engine::Color32 bg = cameraLook.Color("background", engine::Color::FromHex(0xB8E6D4)).ToColor32();
        // Packs the colour as 0xRRGGBB and drops alpha: red 0xB8, green 0xE6 and blue 0xD4 give
        // 0xB8E6D4. The casts widen the bytes to unsigned before they are shifted.
        cam->backgroundColor = static_cast<uint32_t>(bg.r) << 16 | static_cast<uint32_t>(bg.g) << 8 | bg.b;

        LayoutNode easelLook = layout.Child("easel");
        Object* easel = root->CreateChild("Easel");
        easel->transform.SetLocalPosition(easelLook.Vec3("position", {0, 0, 0}));
        auto* sprite = easel->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::FromPath(easelLook.RequiredString("art", "minigames/drawing/easel"));
        sprite->sortingLayerName = "Background";

        // Has to exist before BuildBoard and BuildTools, which both store the pointer to it.
        auto* drawing = root->AddComponent<Drawing>();
        LayoutNode values = layout.Child("drawing");
        // A value missing from the layout keeps the component's own default.
        drawing->distance = values.Float("distance", drawing->distance);
        drawing->distanceThreshold = values.Float("distanceThreshold", drawing->distanceThreshold);
        drawing->container = root->CreateChild("DrawingContainer");
        drawing->strokeTemplate = engine::Prefab::Load(STROKE_TEMPLATE);
        BuildBoard(root, drawing, layout.Child("paper"));
        BuildTools(scene, drawing, layout);
    });
}

}  // namespace content
