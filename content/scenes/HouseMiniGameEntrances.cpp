/*
 * Places a tappable picture in a room for each mini-game entrance in the layout. Each entrance
 * joins a collider, a touch trigger, a loader holding the scene name and sound, and a reaction
 * with an optional gleam. A tap plays the reaction first and then asks the loader for the game.
 */
#include "content/scenes/HouseMiniGameEntrances.h"

#include <exception>

#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EnumExtensions.h"
#include "game/minigames/MiniGameEntrance.h"
#include "game/minigames/MinigameLoaderView.h"
#include "game/ui/TouchTrigger.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr const char* OBJECT_PREFIX = "MiniGameEntrance_";

engine::SpriteRenderer* Picture(Object* o, const std::string& picture, int order, Vec2 pivot) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(picture, 100, pivot);
    sr->sortingLayerName = "Characters";
    sr->sortingOrder = order;
    return sr;
}

// Both an empty and an unknown name give AudioId::None, so a wrong sound never keeps the entrance
// from being built; only the unknown one is logged here.
AudioId ReadSound(const LayoutNode& entry) {
    const std::string name = entry.RequiredString("sound", "");
    if (name.empty()) return AudioId::None;
    try {
        return EnumExtensions::ToEnum<AudioId>(name);
    } catch (const std::exception&) {
        engine::Log::Error("[SceneLayout] {0}: {1}.sound: unknown sound '{2}'", entry.file(), entry.path(), name);
        return AudioId::None;
    }
}

void BuildEntrance(const LayoutNode& entry, Object* roomContent) {
    const std::string scene = entry.RequiredString("scene", "");
    Object* o = roomContent->CreateChild(OBJECT_PREFIX + scene);
    o->transform.SetLocalPosition(Vec3(entry.RequiredVec2("position", {0, 0})) + Vec3{0, 0, -0.4f});
    // The default pivot is the bottom centre, so "position" is the spot the picture stands on.
    Picture(o, entry.RequiredString("picture", ""), entry.Int("order", 0), entry.Vec2("pivot", {0.5f, 0}));

    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(entry.RequiredVec2("touchSize", {2, 2}));
    // The defaults match that pivot: a 2 by 2 box raised by 1 covers x from -1 to 1 and y from 0
    // to 2 above the standing point.
    collider->SetOffset(entry.Vec2("touchOffset", {0, 1}));

    auto* view = o->AddComponent<MinigameLoaderView>();
    view->sceneName = scene;
    view->sound = ReadSound(entry);

    auto* reaction = o->AddComponent<MiniGameEntrance>();
    const LayoutNode gleam = entry.Child("gleam");
    if (gleam.IsObject()) {
        Object* g = o->CreateChild("Gleam");
        g->transform.SetLocalPosition(Vec3(gleam.RequiredVec2("at", {0, 0})) + Vec3{0, 0, -0.1f});
        // One order above the entrance's own picture, so with "order" 5 the gleam draws at 6 and
        // stays in front when the layout changes the order.
        Picture(g, gleam.RequiredString("picture", ""), entry.Int("order", 0) + 1, {0.5f, 0.5f});
        reaction->gleam = g;
        reaction->gleamPeriod = gleam.Float("period", reaction->gleamPeriod);
    }

    auto* trigger = o->AddComponent<TouchTrigger>();
    trigger->onTouchEvent.Connect([v = engine::Ref<MinigameLoaderView>(view), r = engine::Ref<MiniGameEntrance>(reaction)] {
        if (r) r->Play();
        if (v) v->LoadGame();
    }).Release();
}

}  // namespace

// Rooms are matched by their key in `roomContents`, whose objects must not be null. With `partial`
// set, entries for absent rooms are passed over without an error.
void BuildMiniGameEntrances(const LayoutNode& layout, const std::map<std::string, Object*>& roomContents, bool partial) {
    for (const LayoutNode& entry : layout.List("miniGameEntrances")) {
        const std::string room = entry.RequiredString("room", "");
        auto it = roomContents.find(room);
        if (it != roomContents.end()) BuildEntrance(entry, it->second);
        else if (!partial) engine::Log::Error("[SceneLayout] {0}: {1}.room: unknown room '{2}'", entry.file(), entry.path(), room);
    }
}

}  // namespace content
