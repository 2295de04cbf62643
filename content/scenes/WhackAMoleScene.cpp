/*
 * Assembles the whack-a-mole scene from its layout: the shared mini-game frame, a camera, the
 * mouth with columns of figures between its back and front pictures, and a canvas with score,
 * timer, end panel and confetti. The WhackAMole component is the hub: it gets the figures' parent,
 * the layout file and the interface pieces it drives. Touches on figures go to their own Mole,
 * while the end panel's buttons go to the frame's view and to the game. The frame comes first
 * because its root carries the world objects and its view serves the replay button.
 */
#include "content/scenes/WhackAMoleScene.h"

#include <string>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "content/scenes/MiniGameFrame.h"
#include "content/ui/Confetti.h"
#include "content/ui/UiParts.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"
#include "game/minigames/MiniGameView.h"
#include "game/minigames/whackamole/Mole.h"
#include "game/minigames/whackamole/WhackAMole.h"
#include "game/missions/end/CelebrationMotion.h"
#include "game/ui/TouchTrigger.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// The game's interface lies under the frame's (which holds the back control).
constexpr int CANVAS_SORTING_ORDER = 5;
// Sorting orders in the world: the mouth, the figures, the gum in front of them.
constexpr int MOUTH_ORDER = 0;
// The figures' order comes from the layout and has to stay between MOUTH_ORDER and this one. At
// the default 10 they draw over the mouth and are covered by the gum while they are down.
constexpr int FRONT_ORDER = 20;

// The scene's numbers where its layout leaves a field out (the end panel's pop is its
// CelebrationMotion's own): these numbers stand here alone.
struct WhackAMoleDefaults {
    // hideY and showY count from the hole, not from the world. With holeY at -2.3 a hidden figure
    // lies at -4.1 and a shown one at -1.3, measured in the Moles object.
    float cameraSize = 5.4f;
    float holeY = -2.3f;
    float hideY = -1.8f;
    float showY = 1.0f;
    Vec2 collider{1.7f, 2.2f};
    int figureOrder = 10;
    float popDuration = 0.45f;
};

engine::SpriteRenderer* Picture(Object* o, const std::string& picture, int order) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(picture);
    sr->sortingLayerName = "Default";
    sr->sortingOrder = order;
    return sr;
}

void BuildCamera(Object* root, const LayoutNode& look) {
    Object* o = root->CreateChild("Main Camera");
    o->transform.SetLocalPosition(look.Vec3("position", {0, 0, -10}));
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = look.Float("size", WhackAMoleDefaults{}.cameraSize);
    engine::Color32 clear = look.Color("background", engine::Color::White()).ToColor32();
    // Packs the colour as 0xRRGGBB and drops alpha: red 255, green 244 and blue 224 become
    // 0xFFF4E0.
    camera->backgroundColor = uint32_t{clear.r} << 16 | uint32_t{clear.g} << 8 | clear.b;
}

Object* WorldPicture(Object* root, const std::string& name, const LayoutNode& look, int order) {
    Object* o = root->CreateChild(name);
    o->transform.SetLocalPosition(look.RequiredVec2("position", {0, 0}));
    Picture(o, look.RequiredString("picture", ""), order);
    return o;
}

// Column c's figures "Mole_<c>_<n>" in a column object over its hole.
void BuildColumns(Object* moles, const LayoutNode& top) {
    // The look and the two heights are read once and shared by all the figures; a column adds only
    // its x, and a figure its picture and whether it is good. Figures of one column share the same
    // hidden and shown places, so they lie on top of one another when up together.
    const WhackAMoleDefaults defaults;
    const float holeY = top.Float("holeY", defaults.holeY);
    const LayoutNode figure = top.Child("figure");
    const float hideY = figure.Float("hideY", defaults.hideY);
    const float showY = figure.Float("showY", defaults.showY);
    const Vec2 collider = figure.Vec2("collider", defaults.collider);
    const int order = figure.Int("order", defaults.figureOrder);
    // Columns are numbered from 0 in the layout's order, and the number goes both into the object
    // names and into Mole::column. Reordering the list in the layout renumbers the figures.
    int c = 0;
    for (const LayoutNode& column : top.List("columns")) {
        Object* holder = moles->CreateChild("Column_" + std::to_string(c));
        holder->transform.SetLocalPosition({column.RequiredFloat("x", 0), holeY, 0});
        int n = 0;
        for (const LayoutNode& entry : column.List("figures")) {
            Object* o = holder->CreateChild("Mole_" + std::to_string(c) + "_" + std::to_string(n));
            Picture(o, entry.RequiredString("picture", ""), order);
            o->AddComponent<engine::BoxCollider2D>()->SetSize(collider);
            auto* mole = o->AddComponent<Mole>();
            mole->column = c;
            mole->good = entry.Bool("good", false);
            mole->hidePosition = {0, hideY, 0};
            mole->showPosition = {0, showY, 0};
            // Each figure starts at its hidden position, so none stands up in the mouth when the
            // scene appears.
            o->transform.SetLocalPosition(mole->hidePosition);
            o->AddComponent<TouchTrigger>()->onTouchEvent.Connect([m = engine::Ref<Mole>(mole)] {
                if (m) m->OnTouchTrigger();
            }).Release();
            ++n;
        }
        ++c;
    }
}

// The rectangle comes from holder, the font size and colour from look. Callers pass the child node
// for the first and the enclosing node for the second, so these two fields belong on "score" or
// "endPanel" itself. The label ignores raycasts and does not take taps meant for what lies behind
// it.
engine::Label* Text(Object* parent, const std::string& name, const LayoutNode& holder, const LayoutNode& look) {
    Object* area = UiRect(parent, name + "Area", holder);
    engine::Label* label = UiText(area, name, "0", UiFontSize(look), look.Color("colour", palette::OUTLINE));
    label->raycastTarget = false;
    return label;
}

void BuildInterface(engine::Scene& scene, WhackAMole* game, MiniGameView* frame, const LayoutNode& top) {
    Object* canvas = scene.CreateRoot("WhackCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = CANVAS_SORTING_ORDER;

    const LayoutNode score = top.Child("score");
    Object* panel = UiPictureRect(canvas, "WhackScorePanel", score.Child("panel"));
    game->scoreText = Text(panel, "WhackScore", score.Child("label"), score);

    const LayoutNode timer = top.Child("timer");
    Object* back = UiPictureRect(canvas, "WhackTimerBack", timer.Child("back"));
    // The fill is a child of the timer's back, so its rectangle is laid out within it. It starts
    // at 0, an empty circle, and the game changes it through timerImage.
    auto* fill = UiPictureRect(back, "WhackTimer", timer.Child("fill"))->GetComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    fill->fillAmount = 0;
    UiPictureRect(back, "WhackTimerClock", timer.Child("clock"));
    game->timerImage = fill;

    const LayoutNode end = top.Child("endPanel");
    const LayoutNode panelLook = end.Child("panel");
    Object* endPanel = UiPictureRect(canvas, "WhackEndPanel", panelLook);
    // The panel leaves the figures still up touchable round it; only its buttons take taps.
    endPanel->GetComponent<engine::Image>()->raycastTarget = false;
    endPanel->AddComponent<CelebrationMotion>()->popDuration = end.Float("popDuration", WhackAMoleDefaults{}.popDuration);
    game->gameEndScoreText = Text(endPanel, "WhackEndScore", end.Child("score"), end);
    // Replay goes to the frame's view, but the house button below goes to the game. Each handler
    // tests its Ref, so a tap after its target has gone does nothing.
    UiButton(UiPictureRect(endPanel, "WhackReplayButton", end.Child("replay")), [v = engine::Ref<MiniGameView>(frame)] {
        if (v) v->OnReplay();
    });
    UiButton(UiPictureRect(endPanel, "WhackHouseButton", end.Child("house")), [g = engine::Ref<WhackAMole>(game)] {
        if (g) g->OnBack();
    });
    // Left active: the scene's loading prepares the panel's pictures, so showing it at the end
    // costs no frame; the game hides it when it starts.
    game->gameEndObject = endPanel;

    Object* confetti = UiStretch(canvas, "WhackConfetti");
    BuildConfetti(confetti, top.Child("confetti"));
    // The confetti is built first and then switched off, so it stays unseen until it is activated
    // through game->confetti.
    confetti->SetActive(false);
    game->confetti = confetti;
}

void BuildWhackAMole(engine::Scene& scene) {
    const SceneLayout layout = SceneLayout::Load(SceneNames::GAME_WHACK_A_MOLE);
    const LayoutNode top = layout.Root();
    MiniGameFrameParts frame = BuildMiniGameFrame(scene, SceneNames::GAME_WHACK_A_MOLE, top.Child("backButton"));
    BuildCamera(frame.root, top.Child("camera"));
    WorldPicture(frame.root, "Mouth", top.Child("mouth"), MOUTH_ORDER);
    Object* moles = frame.root->CreateChild("Moles");
    BuildColumns(moles, top);
    WorldPicture(frame.root, "MouthFront", top.Child("mouthFront"), FRONT_ORDER);
    BuildAmbient(*frame.root, std::string("Ambient_") + SceneNames::GAME_WHACK_A_MOLE, top);

    // The component is added first and its fields are filled afterwards, the interface ones in
    // BuildInterface. Code that runs while it is being added cannot use them yet.
    auto* game = frame.root->AddComponent<WhackAMole>();
    game->molesParent = moles;
    game->layoutFile = layout.file();
    BuildInterface(scene, game, frame.view, top);
}

}  // namespace

void RegisterWhackAMoleScene() { engine::SceneRegistry::Register(SceneNames::GAME_WHACK_A_MOLE, BuildWhackAMole); }

}  // namespace content
