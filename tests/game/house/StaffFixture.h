#pragma once
// The real start-up headless (with the audio layer) up to the home screen, which is unloaded;
// then a scene of our own with a camera, where tests place staff characters with the builder
// the house uses. Taps go through the input system onto their colliders, on fixed frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frontend/HomeFixture.h"
#include "content/prefabs/StaffCharacterPrefab.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/rig/Animation.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/house/characters/CharacterSpineController.h"
#include "game/house/characters/IdleCharacterController.h"

struct StaffFixture : HomeFixture {
    engine::Scene* scene = nullptr;
    engine::Object* root = nullptr;

    StaffFixture() : HomeFixture(true) {
        LoadHome();
        UnloadHome();
        scene = runtime->scenes().CreateScene("StaffTest");
        runtime->scenes().SetActiveScene(scene);
        root = scene->CreateRoot("Room");
        engine::Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }

    // A staff character of `roomId` standing at x = 0 on the floor, with way points.
    engine::Object* Staff(const std::string& roomId, bool autostart = true,
                          std::vector<IdleCharacterController::StateConfiguration> steps = content::DefaultStaffIdleSteps()) {
        content::StaffCharacterDef def;
        def.roomId = roomId;
        def.position = {0, -3, 0};
        def.wayPoints = {{-6, -3, 0}, {0.5f, -3, 0}, {6, -3, 0}};
        def.autostart = autostart;
        def.idleSteps = std::move(steps);
        engine::Object* staff = content::BuildStaffCharacter(*root, def);
        runtime->StepFrames(1);
        return staff;
    }
    static CharacterSpineController& Spine(engine::Object* staff) { return *staff->GetComponent<CharacterSpineController>(); }
    static IdleCharacterController& Idle(engine::Object* staff) { return *staff->GetComponent<IdleCharacterController>(); }
    static engine::SkeletonAnimation& Skeleton(engine::Object* staff) { return *Spine(staff).skeletonAnimation(); }
    // The animation on track 0 ("" when none).
    static std::string Playing(engine::Object* staff) {
        engine::TrackEntry* e = Skeleton(staff).state().GetCurrent(0);
        return e ? e->animation().name : "";
    }
    static std::string SkinName(engine::Object* staff) {
        const engine::Skin* skin = Skeleton(staff).skeleton().skin();
        return skin ? skin->name : "";
    }

    // A tap on the character's collider: down, one frame, up, one frame.
    void TapCharacter(engine::Object* staff) {
        auto* collider = staff->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        engine::Vec2 p = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3(collider->bounds().center()));
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
};
