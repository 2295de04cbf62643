/*
 * Registers the skeleton set templates and builds staff characters. A skeleton set holds two
 * inactive objects per rig, one for the scene and one for interface screens, listed in a
 * CharacterSpineSkeletonController by body type. BuildStaffCharacter puts the controllers on one
 * object, links them to each other and to the way points, and activates the object when everything
 * is in place.
 */
#include "content/prefabs/StaffCharacterPrefab.h"

#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/house/characters/CharacterMovementPosition.h"
#include "game/house/characters/CharacterSetupView.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"
#include "game/house/rooms/RoomId.h"
#include "game/ui/TouchTrigger.h"

namespace content {

namespace {

struct Rig {
    CharacterTypeId type;
    const char* file;
};

// The boss has to stay the last entry: BOSS_SKELETON_SET_TEMPLATE takes the last element of this
// table and does not look for the type.
const Rig RIGS[] = {
    {CharacterTypeId::Male, "rigs/character_male"},
    {CharacterTypeId::Female, "rigs/character_female"},
    {CharacterTypeId::Big, "rigs/character_big"},
    {CharacterTypeId::TallMale, "rigs/character_tallmale"},
    {CharacterTypeId::TallFemale, "rigs/character_tallfemale"},
    {CharacterTypeId::Boss, "rigs/character_boss"},
};

// The box a tap on a character hits, round its body from the feet up (world units).
constexpr engine::Vec2 TOUCH_SIZE{1.7f, 2.8f};

// Starts at `o` itself and climbs to the root; a null `o` answers false.
bool HasRoomIdAbove(engine::Object* o) {
    for (; o; o = o->parent())
        if (o->GetComponent<RoomId>()) return true;
    return false;
}

void AddSkeletons(engine::Object& root, std::span<const Rig> rigs) {
    auto* set = root.AddComponent<CharacterSpineSkeletonController>();
    for (const Rig& rig : rigs) {
        GenderSkeletonData entry;
        entry.type = rig.type;
        // Both objects are made inactive before their components are added, so none of the
        // skeletons shows until it is selected. The type's name becomes the object's name, with
        // "UI" added for the interface copy.
        engine::Object* world = root.CreateChild(EnumName(rig.type));
        world->SetActive(false);
        entry.skeletonAnimation = world->AddComponent<engine::SkeletonAnimation>(rig.file);
        world->AddComponent<engine::SkeletonRenderer>()->sortingLayerName = "Characters";
        engine::Object* ui = root.CreateChild(EnumName(rig.type) + "UI");
        ui->SetActive(false);
        entry.skeletonAnimationUI = ui->AddComponent<engine::SkeletonGraphic>(rig.file);
        set->skeletons.push_back(entry);
    }
}

}  // namespace

void RegisterCharacterSkeletons() {
    engine::Prefab::Register(CharacterSpineController::SKELETON_SET_TEMPLATE, [](engine::Object& root) { AddSkeletons(root, RIGS); });
    engine::Prefab::Register(BOSS_SKELETON_SET_TEMPLATE, [](engine::Object& root) { AddSkeletons(root, std::span(RIGS).last(1)); });
}

std::vector<IdleCharacterController::StateConfiguration> DefaultStaffIdleSteps() {
    using S = IdleCharacterController::State;
    return {{S::Moving, 2, 0, 0}, {S::Idle, 4, 2.4f, 4.8f}, {S::IdleSpecial, 1, 2.4f, 2.4f}};
}

engine::Object* BuildStaffCharacter(engine::Object& parent, const StaffCharacterDef& def) {
    const std::string name = "Staff_" + def.roomId;
    engine::Object* staff = parent.CreateChild(name);
    staff->SetActive(false);  // wired up first, then woken: the view's mediator dresses it at once
    staff->transform.SetPosition(def.position);
    // The search starts at the parent, so a character placed inside a room shares that room's
    // RoomId. Just a character outside of one gets its own.
    if (!HasRoomIdAbove(&parent)) staff->AddComponent<RoomId>()->id = def.roomId;

    auto* spine = staff->AddComponent<CharacterSpineController>();
    // This one controller is shared: the idle controller and the setup view below both point to
    // it, and its container is the child made here.
    spine->container = staff->CreateChild("Skeletons");
    auto* idle = staff->AddComponent<IdleCharacterController>();
    idle->spineCharacterController = spine;
    idle->characterContainer = staff;
    idle->autostart = def.autostart;
    idle->stateConfigurations = def.idleSteps;
    for (size_t i = 0; i < def.wayPoints.size(); ++i) {
        // Way points are children of `parent` and not of the character, otherwise they would move
        // along with it. Their names count from 1, and idle->positions keeps the order of
        // def.wayPoints.
        engine::Object* point = parent.CreateChild(name + "_Point" + std::to_string(i + 1));
        point->transform.SetPosition(def.wayPoints[i]);
        idle->positions.push_back(point->AddComponent<CharacterMovementPosition>());
    }
    auto* box = staff->AddComponent<engine::BoxCollider2D>();
    box->SetSize(TOUCH_SIZE);
    // Raising the box by half its height, 1.4, puts its lower edge at the feet, so it covers 0 to
    // 2.8 above them.
    box->SetOffset({0, TOUCH_SIZE.y / 2});
    auto* touch = staff->AddComponent<TouchTrigger>();
    // The Ref is tested at each touch, so a tap after the idle controller has gone is ignored.
    touch->onTouched.Connect([ref = engine::Ref<IdleCharacterController>(idle)] {
        if (IdleCharacterController* c = ref.Get()) c->StartTickling();
    }).Release();  // wiring for the trigger's life
    staff->AddComponent<CharacterSetupView>()->spineController = spine;
    staff->SetActive(true);
    return staff;
}

}  // namespace content
