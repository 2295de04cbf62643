#include "content/scenes/MissionSceneParts.h"

#include <string>
#include <vector>

#include "content/layout/ParticlePresets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/camera/CameraNode.h"
#include "game/missions/locations/ActionCloudAnimationView.h"
#include "game/missions/locations/ParamedicAnimationView.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

void ReportUnknownName(const LayoutNode& node, const char* field, const std::string& text) {
    // A field of the root node has no path before it, so the name stands alone, without a leading
    // dot.
    engine::Log::Error("[SceneLayout] {0}: {1}: unknown name '{2}'", node.file(), node.path().empty() ? field : node.path() + "." + field, text);
}

// A picture drawn at `size` world units (its width decides the scale).
engine::SpriteRenderer* Picture(Object* object, const std::string& art, Vec2 size, const std::string& layer, int order) {
    auto* sr = object->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(art);
    Vec2 native = sr->sprite.NativeSize();
    // More pixels per unit draw the art smaller: a picture 2 units wide at 100, asked to be 0.5
    // wide, gets 400. The height follows from the art's own proportions, since size.y is not read.
    // A picture without width keeps its scale, as the product would be 0. size.x is the divisor
    // and must not be 0.
    if (native.x > 0) sr->sprite.pixelsPerUnit = sr->sprite.pixelsPerUnit * native.x / size.x;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

Object* PictureChild(Object* parent, const std::string& name, const LayoutNode& look, const std::string& layer, int order) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(look.Vec3("at", {0, 0, 0}));
    // The `layer` and `order` passed in are fallbacks; the node's own entries win.
    Picture(o, look.RequiredString("art", ""), look.RequiredVec2("size", {1, 1}), look.String("layer", layer), look.Int("order", order));
    return o;
}

CameraNode* Node(Object* parent, const std::string& name, const LayoutNode& look) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(look.Vec3("at", {0, 0, 0}));
    auto* node = o->AddComponent<CameraNode>();
    node->cameraSize = look.RequiredFloat("size", 5.4f);
    return node;
}


// A person on a staff body rig: "rig", "skins" (applied together), "at" (the feet, local to
// `parent`), "scale", "mirror" (drawn facing right), "animation" (looping) and "order".
engine::SkeletonAnimation* Person(Object* parent, const std::string& name, const LayoutNode& look) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(look.Vec3("at", {0, 0, 0}));
    float scale = look.Float("scale", 1);
    // Mirroring negates x alone: scale 1.2 becomes {-1.2, 1.2, 1}, which flips the person about
    // the feet point.
    o->transform.SetLocalScale({look.Bool("mirror", false) ? -scale : scale, scale, 1});
    auto* animation = o->AddComponent<engine::SkeletonAnimation>(look.RequiredString("rig", "rigs/character_male"));
    auto* renderer = o->AddComponent<engine::SkeletonRenderer>();
    renderer->sortingLayerName = look.String("layer", "Characters");
    renderer->sortingOrder = look.Int("order", 0);
    // The skeleton and its animation state are used only after a successful Initialize. If it
    // fails, the component is still returned, so callers get a pointer but a person with no skin
    // or animation set here.
    if (animation->Initialize()) {
        std::vector<std::string> skins = look.Strings("skins");
        // An empty list leaves the rig's skin as it is. A failed skin is logged and the animation
        // still starts.
        if (!skins.empty() && !animation->skeleton().SetSkin(skins))
            engine::Log::Error("[SceneLayout] {0}: {1}.skins: the rig has not all of these skins", look.file(), look.path());
        animation->state().SetAnimation(0, look.String("animation", "idle"), true);
    }
    return animation;
}

// The puff of the action cloud: its picture popping in and out, and dust and stars flying off it
// while it is shown ("cloud": "art", "at", "size"; "dust" and "stars" change their presets, say
// their "colours", and give their sorting "order").
ActionCloudAnimationView* ActionCloud(Object* piece, const LayoutNode& look) {
    Object* cloud = PictureChild(piece, "ActionCloud", look, "Characters", 20);
    auto puffs = [&](const std::string& name, const char* preset, const LayoutNode& kind) {
        Object* o = cloud->CreateChild(name);
        o->transform.SetLocalPosition({0, 0, -0.01f});
        auto* ps = o->AddComponent<engine::ParticleSystem>();
        ApplyParticlePreset(*ps, preset);
        ApplyParticleFields(*ps, kind);
        ps->sortingLayerName = "Characters";
        ps->sortingOrder = kind.Int("order", 21);
    };
    puffs("Dust", "actionCloudDust", look.Child("dust"));
    puffs("Stars", "actionCloudStars", look.Child("stars"));
    cloud->SetActive(false);
    auto* view = piece->AddComponent<ActionCloudAnimationView>();
    view->container = cloud;
    return view;
}

// The paramedics who run out from the vehicle ("paramedics": "look" of the person, "start"
// and "end" of the run, local to the piece); hidden until they run out.
ParamedicAnimationView* Paramedics(Object* piece, const LayoutNode& medics) {
    Object* container = piece->CreateChild("Paramedics");
    auto* paramedics = piece->AddComponent<ParamedicAnimationView>();
    paramedics->characterContainer = container;
    paramedics->paramedicAnimation = Person(container, "Paramedic", medics.Child("look"));
    Object* start = piece->CreateChild("ParamedicsStart");
    start->transform.SetLocalPosition(medics.Vec3("start", {4, -1.3f, 0}));
    Object* end = piece->CreateChild("ParamedicsEnd");
    end->transform.SetLocalPosition(medics.Vec3("end", {2, -1.3f, 0}));
    paramedics->startPosition = start;
    paramedics->endPostion = end;
    // The container and both markers are children of the piece, so local positions can be copied
    // between them. With the fallbacks the run goes from x 4 to x 2. The person's own "at" is an
    // offset inside the container.
    container->transform.SetLocalPosition(start->transform.localPosition());
    container->SetActive(false);
    return paramedics;
}

}  // namespace content
