/*
 * Builds the world side of a mini-game from its layout: MiniGameStage first gets the frame, then
 * hangs the camera, the backdrop and the ambient pieces under the frame's root and hands the frame
 * back.
 */
#include "content/scenes/MiniGameSceneParts.h"

#include <cmath>
#include <cstdint>

#include "content/layout/SceneLayout.h"
#include "content/prefabs/AmbientLayout.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

// Packs a colour as 0xRRGGBB. Each channel is clamped to 0..1 first, since a larger value would
// spill into the neighbouring byte: (1, 0.5, 0) gives 255, 128 and 0, so 0xFF8000.
uint32_t Rgb(engine::Color c) {
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

engine::Object* MiniGameCamera(engine::Object* root, const LayoutNode& look) {
    engine::Object* camera = root->CreateChild("Main Camera");
    camera->tag = "MainCamera";
    const engine::Vec2 at = look.Vec2("at", {0, 0});
    camera->transform.SetLocalPosition({at.x, at.y, -10});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->orthographicSize = look.Float("size", 5.4f);
    cam->backgroundColor = Rgb(look.Color("background", engine::Color::White()));
    return camera;
}

engine::SpriteRenderer* MiniGamePicture(engine::Object* o, const std::string& art, const char* layer, int order) {
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::FromPath(art);
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = order;
    return sprite;
}

MiniGameFrameParts MiniGameStage(engine::Scene& scene, const std::string& name, const LayoutNode& layout) {
    MiniGameFrameParts frame = BuildMiniGameFrame(scene, name, layout.Child("backButton"));
    engine::Object* root = frame.root;
    MiniGameCamera(root, layout.Child("camera"));
    // Not to be confused with "background" inside the "camera" node: that one is the clear colour,
    // this one a node with a picture and a place.
    const LayoutNode backdrop = layout.Child("background");
    engine::Object* background = root->CreateChild("Background");
    background->transform.SetLocalPosition(backdrop.Vec3("at", {0, 0, 0}));
    MiniGamePicture(background, backdrop.RequiredString("picture", ""), "Background");
    BuildAmbient(*root, "Ambient_" + name, layout);
    return frame;
}

}  // namespace content
