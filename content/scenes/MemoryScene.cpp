#include "content/scenes/MemoryScene.h"

#include "content/layout/SceneLayout.h"
#include "content/scenes/MiniGameSceneParts.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneNames.h"
#include "game/minigames/match3/CardinalDrag.h"
#include "game/minigames/match3/Gem.h"
#include "game/minigames/match3/GemView.h"

namespace content {

namespace {

constexpr const char* GEM_TEMPLATE = "Prefabs/Minigames/Gem";

// The gem's look where the layout leaves a field out (the board's numbers are its components'
// members): these numbers stand here alone.
struct MemorySceneDefaults {
    float gemRadius = 0.45f;
    float gemArtScale = 0.82f;
};

// A gem: its collider on the object the board sees, its picture on the art child.
void BuildGem(engine::Object& root, const LayoutNode& look) {
    const MemorySceneDefaults defaults;
    auto* gem = root.AddComponent<Gem>();
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(look.Float("radius", defaults.gemRadius));
    const LayoutNode pictures = look.Child("pictures");
    gem->redSprite = engine::Sprite::FromPath(pictures.RequiredString("red", ""));
    gem->yellowSprite = engine::Sprite::FromPath(pictures.RequiredString("yellow", ""));
    gem->whiteSprite = engine::Sprite::FromPath(pictures.RequiredString("white", ""));
    gem->blueSprite = engine::Sprite::FromPath(pictures.RequiredString("blue", ""));
    engine::Object* art = root.CreateChild("Gem_removed");
    const float scale = look.Float("artScale", defaults.gemArtScale);
    art->transform.SetLocalScale({scale, scale, 1});
    gem->spriteRenderer = engine::Ref<engine::SpriteRenderer>(MiniGamePicture(art, gem->redSprite.path, "Characters"));
}

void BuildScene(engine::Scene& scene) {
    const SceneLayout layout = SceneLayout::Load(SceneNames::GAME_MEMORY);
    const LayoutNode top = layout.Root();
    engine::Object* root = MiniGameStage(scene, SceneNames::GAME_MEMORY, top).root;

    // The board sits at the world origin, unturned and unscaled; the gems are its direct children.
    const LayoutNode look = top.Child("board");
    engine::Object* board = root->CreateChild("GemBoard");
    auto* drag = board->AddComponent<CardinalDrag>();
    drag->dragThreshold = look.Float("dragThreshold", drag->dragThreshold);
    auto* view = root->AddComponent<GemView>();
    view->cols = look.Int("cols", view->cols);
    view->rows = look.Int("rows", view->rows);
    view->spacing = look.Float("spacing", view->spacing);
    view->gemSize = look.Float("gemSize", view->gemSize);
    view->board = engine::Ref<engine::Object>(board);
    // The template reads the layout the scene was built from, not the file once per gem.
    view->gemTemplate = engine::Prefab(GEM_TEMPLATE, [look = top.Child("gem")](engine::Object& gem) { BuildGem(gem, look); });
}

}  // namespace

void RegisterMemoryScene() {
    engine::Prefab::Register(GEM_TEMPLATE, [](engine::Object& gem) {
        BuildGem(gem, SceneLayout::Load(SceneNames::GAME_MEMORY).Root().Child("gem"));
    });
    engine::SceneRegistry::Register(SceneNames::GAME_MEMORY, BuildScene);
}

}  // namespace content
