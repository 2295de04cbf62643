/*
 * Assembles a fire under a root object whose Fire component receives pointers to the parts it
 * drives: glow, smoke, flames, embers and steam. Build does this both for the registered template
 * and for BuildFire, which makes its object directly and doesn't need the template to be
 * registered. Sorting orders are counted up from `order`: the glow at the bottom, then smoke, the
 * flames, embers and steam at order + 9, so something drawn in the same layer should stay clear of
 * that range.
 */
#include "content/prefabs/FirePrefab.h"

#include <vector>

#include "content/layout/ParticlePresets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/firefighting/Fire.h"

namespace content {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* HISS_CLIP = "fire_hiss";

// Makes the picture `width` units wide by changing its pixels per unit, not the object's scale. A
// picture 2 units wide at 100 pixels per unit that should be 0.8 wide gets 100 * 2 / 0.8 = 250. A
// picture with no native width is left alone, since it would end up with 0 pixels per unit.
engine::SpriteRenderer* Picture(Object* o, const char* art, float width, const std::string& layer, int order) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(art);
    Vec2 native = sr->sprite.NativeSize();
    if (native.x > 0) sr->sprite.pixelsPerUnit = sr->sprite.pixelsPerUnit * native.x / width;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

// One flame layer: a pivot at the foot that sways and stretches, the picture standing on it
// (200 x 260: its foot at the bottom centre).
Object* Flame(Object* flames, const std::string& name, const char* art, Vec2 foot, float width, const std::string& layer, int order) {
    Object* pivot = flames->CreateChild(name);
    pivot->transform.SetLocalPosition({foot.x, foot.y, 0});
    Object* picture = pivot->CreateChild("Picture");
    // The height is 1.3 times the width (260 / 200), and half of it lifts the centred picture
    // until its foot rests on the pivot: a width of 1.4 gives a height of 1.82 and a lift of 0.91.
    // Swaying or stretching the pivot then leaves the foot in place.
    picture->transform.SetLocalPosition({0, width * 1.3f / 2, 0});
    Picture(picture, art, width, layer, order);
    return pivot;
}

// Passes `scale` on as the preset's length factor, with a size factor of 1, so distances and
// particle sizes grow together.
engine::ParticleSystem* Particles(Object* fire, const std::string& name, Vec3 at, const std::string& preset, float scale, const std::string& layer, int order) {
    Object* o = fire->CreateChild(name);
    o->transform.SetLocalPosition(at);
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->sortingLayerName = layer;
    ps->sortingOrder = order;
    // Round puffs need no turning: unturned sprites draw faster in the software renderer.
    ApplyParticlePreset(*ps, preset, {scale, 1});
    return ps;
}

void Build(Object& root, float scale, const std::string& layer, int order) {
    auto* fire = root.AddComponent<Fire>();
    // At scale 1 the area reaches from 0.25 below the foot to 2.05 above it (0.9 plus or minus
    // 1.15).
    fire->areaSize = Vec2{1.9f, 2.3f} * scale;
    fire->areaOffset = Vec2{0, 0.9f} * scale;
    // The same area as a trigger, so that a finger can be put on the fire by name.
    auto* area = root.AddComponent<engine::BoxCollider2D>();
    area->SetSize(fire->areaSize);
    area->SetOffset(fire->areaOffset);
    area->SetTrigger(true);

    Object* glow = root.CreateChild("Glow");
    glow->transform.SetLocalPosition({0, 0.05f, 0});
    fire->glow = Picture(glow, "missions/effects/fire_glow", 2.8f, layer, order);

    fire->smoke = Particles(&root, "Smoke", {0.1f, 1.7f, 0}, "fireSmoke", scale, layer, order + 1);

    Object* flames = root.CreateChild("Flames");
    fire->flamesRoot = flames;
    struct Layer {
        const char* name;
        const char* art;
        Vec2 foot;
        float width;
    };
    // The order of the entries is the drawing order: side flames first, the core last and on top.
    // With `order` 2 they get 4 to 8.
    const Layer layers[] = {{"FlameLeft", "missions/effects/flame_outer", {-0.45f, 0}, 0.8f},
                            {"FlameRight", "missions/effects/flame_outer", {0.42f, 0}, 0.7f},
                            {"FlameOuter", "missions/effects/flame_outer", {0, 0}, 1.4f},
                            {"FlameMiddle", "missions/effects/flame_middle", {0.04f, 0}, 1.12f},
                            {"FlameCore", "missions/effects/flame_core", {0, 0}, 0.86f}};
    int step = 0;
    for (const Layer& l : layers) {
        fire->flames.push_back(Flame(flames, l.name, l.art, l.foot * scale, l.width * scale, layer, order + 2 + step++));
    }

    fire->embers = Particles(&root, "Embers", {0, 0.7f, 0}, "fireEmbers", scale, layer, order + 8);
    fire->steam = Particles(&root, "Steam", {0, 0.9f, 0}, "fireSteam", scale, layer, order + 9);
    fire->hissClip = engine::AudioClip::Load(HISS_CLIP);
}

}  // namespace

void RegisterFirePrefab() {
    engine::Prefab::Register(FIRE_TEMPLATE, [](Object& root) { Build(root, 1, "Characters", 2); });
}

Fire* BuildFire(Object* parent, const std::string& name, Vec3 at, float scale, const std::string& layer, int order) {
    // `at` is local to `parent`, and the Fire returned belongs to the new object.
    Object* root = parent->CreateChild(name);
    root->transform.SetLocalPosition(at);
    Build(*root, scale, layer, order);
    return root->GetComponent<Fire>();
}

}  // namespace content
