#include "content/scenes/SortTheThingsScene.h"

#include <string>
#include <vector>

#include "content/layout/SceneLayout.h"
#include "content/scenes/MiniGameSceneParts.h"
#include "content/ui/UiParts.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneNames.h"
#include "game/minigames/MiniGameView.h"
#include "game/minigames/sorting/DragAndDropObject.h"
#include "game/minigames/sorting/SortTheThings.h"
#include "game/minigames/sorting/SortTheThingsCollectionArea.h"
#include "game/minigames/sorting/SortTheThingsItem.h"
#include "game/ui/TouchTrigger.h"

namespace content {

namespace {

constexpr const char* ITEM_TEMPLATE = "Prefabs/Minigames/SortItem";
// Things draw over the jars; the collected ones stay where they were dropped.
constexpr const char* AREA_LAYER = "Default";
constexpr const char* ITEM_LAYER = "Characters";
// A finger finds the front-most collider by depth where no renderer of its own says otherwise: the
// jars lie deeper than every thing (z = index), so a thing let go on a jar is picked up again.
constexpr float AREA_DEPTH = 50;

// The thing: one art object per kind, the grey pictures, a trigger circle on a weightless body
// (so the jars' triggers see it), touch and release bound to the thing, and the drag.
void BuildItem(engine::Object& root, const LayoutNode& look) {
    const float scale = look.Float("scale", 1);
    root.transform.SetLocalScale({scale, scale, 1});
    auto* item = root.AddComponent<SortTheThingsItem>();
    root.AddComponent<DragAndDropObject>();
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(look.Float("radius", 0.5f));
    circle->SetTrigger(true);
    auto* touch = root.AddComponent<TouchTrigger>();
    engine::Ref<SortTheThingsItem> ref(item);
    touch->onTouched.Connect([ref] { if (ref) ref->OnTouched(); }).Release();
    touch->onTouchReleasedEvent.Connect([ref] { if (ref) ref->OnEndTouch(); }).Release();
    const std::vector<LayoutNode> kinds = look.List("kinds");
    for (size_t i = 0; i < kinds.size(); ++i) {
        engine::Object* art = root.CreateChild("Art_" + std::to_string(i));
        MiniGamePicture(art, kinds[i].RequiredString("picture", ""), ITEM_LAYER);
        art->SetActive(false);
        item->typeArtItem.emplace_back(art);
        item->materialGreyScale.push_back(engine::Sprite::FromPath(kinds[i].RequiredString("grey", "")));
    }
}

engine::Label* Text(engine::Object* parent, const std::string& name, const LayoutNode& look) {
    engine::Object* o = UiRect(parent, name, look);
    auto* label = o->AddComponent<engine::Label>();
    label->fontSize = UiFontSize(look);
    label->color = look.Color("colour", palette::OUTLINE);
    label->bold = true;
    label->outlineWidth = 4;
    label->outlineColor = engine::Color::White();
    return label;
}

void BuildInterface(engine::Scene& scene, SortTheThings& game, MiniGameView& frame, const LayoutNode& ui) {
    engine::Object* canvas = scene.CreateRoot("SortCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 5;
    canvas->AddComponent<engine::RectTransform>()->Stretch();

    engine::Object* inGame = UiStretch(canvas, "SortGameUI");
    UiPictureRect(inGame, "Clipboard", ui.Child("clipboard"));
    UiPictureRect(inGame, "ScoreStar", ui.Child("scoreStar"));
    engine::Label* score = Text(inGame, "SortScore", ui.Child("score"));
    UiPictureRect(inGame, "SortTimerFrame", ui.Child("timerFrame"));
    engine::Object* timer = UiPictureRect(inGame, "SortTimer", ui.Child("timerFill"));
    auto* fill = timer->GetComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Vertical;
    fill->fillAmount = 0;
    fill->preserveAspect = false;

    engine::Object* end = UiStretch(canvas, "SortGameEnd");
    auto* shade = end->AddComponent<engine::Image>();
    shade->color = ui.Child("endShade").Color("colour", engine::Color::Black().WithAlpha(0.5f));
    engine::Object* panel = UiPictureRect(end, "SortEndPanel", ui.Child("endPanel"));
    engine::Label* endScore = Text(panel, "SortEndScore", ui.Child("endScore"));
    engine::Object* replay = UiPictureRect(end, "SortReplayButton", ui.Child("replayButton"));
    UiButton(replay, [v = engine::Ref<MiniGameView>(&frame)] {
        if (v) v->OnReplay();
    });
    // Left active: the scene's loading prepares the panel's pictures, and the game hides it when it starts.

    game.scoreLabel = engine::Ref<engine::Label>(score);
    game.scoreLabelEnd = engine::Ref<engine::Label>(endScore);
    game.timerImage = engine::Ref<engine::Image>(fill);
    game.uiGame = engine::Ref<engine::Object>(inGame);
    game.uiGameEnd = engine::Ref<engine::Object>(end);
}

void BuildScene(engine::Scene& scene) {
    const SceneLayout layout = SceneLayout::Load(SceneNames::GAME_SORT_THE_THINGS);
    const LayoutNode top = layout.Root();
    const MiniGameFrameParts frame = MiniGameStage(scene, SceneNames::GAME_SORT_THE_THINGS, top);
    engine::Object* root = frame.root;

    auto* game = root->AddComponent<SortTheThings>();
    const LayoutNode rules = top.Child("game");
    game->amountItems = rules.Int("amountItems", game->amountItems);
    game->timeOutSeconds = rules.Int("timeOutSeconds", game->timeOutSeconds);
    const LayoutNode borders = rules.Child("borders");
    game->borderTop = borders.RequiredFloat("top", game->borderTop);
    game->borderBottom = borders.RequiredFloat("bottom", game->borderBottom);
    game->borderLeft = borders.RequiredFloat("left", game->borderLeft);
    game->borderRight = borders.RequiredFloat("right", game->borderRight);
    // The template reads the layout the scene was built from: a new round deals without reading it again.
    game->itemTemplate = engine::Prefab(ITEM_TEMPLATE, [look = top.Child("item")](engine::Object& item) { BuildItem(item, look); });

    for (const LayoutNode& look : top.List("areas")) {
        engine::Object* o = root->CreateChild(look.RequiredString("name", "SortArea"));
        const engine::Vec2 at = look.Vec2("at", {0, 0});
        o->transform.SetLocalPosition({at.x, at.y, AREA_DEPTH});
        MiniGamePicture(o->CreateChild("Picture"), look.RequiredString("picture", ""), AREA_LAYER);
        auto* trigger = o->AddComponent<engine::BoxCollider2D>();
        const LayoutNode box = look.Child("trigger");
        trigger->SetOffset(box.Vec2("offset", {0, 0}));
        trigger->SetSize(box.RequiredVec2("size", {2, 1.5f}));
        trigger->SetTrigger(true);
        game->collectionAreas.emplace_back(o->AddComponent<SortTheThingsCollectionArea>());
    }
    // The things' parent sits at the world origin, unturned and unscaled: the borders are world units too.
    game->itemContainer = engine::Ref<engine::Object>(root->CreateChild("SortItems"));
    BuildInterface(scene, *game, *frame.view, top.Child("ui"));
}

}  // namespace

void RegisterSortTheThingsScene() {
    engine::Prefab::Register(ITEM_TEMPLATE, [](engine::Object& item) {
        BuildItem(item, SceneLayout::Load(SceneNames::GAME_SORT_THE_THINGS).Root().Child("item"));
    });
    engine::SceneRegistry::Register(SceneNames::GAME_SORT_THE_THINGS, BuildScene);
}

}  // namespace content
