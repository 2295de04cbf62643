#pragma once
// The real start-up headless up to the home screen, which is unloaded, then a scene of our own with a camera, where tests place staff
// characters with the builder the house uses; taps go through the input system onto their
// colliders, on fixed frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/TempFolder.h"
#include "content/Content.h"
#include "content/prefabs/StaffCharacterPrefab.h"
#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/rig/Animation.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/Singleton.h"
#include "game/house/CharacterSpineController.h"
#include "game/house/IdleCharacterController.h"
#include "game/language/Language.h"
#include "mvc/Context.h"

struct StaffFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::Audio> audio;
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    engine::Object* root = nullptr;

    StaffFixture() {
        Singleton::ResetAll();
        Language::Instance().Reset();
        engine::Platform::SetLanguageOverride("en");
        engine::Random::SeedShared(7);
        engine::Preferences::Shared().Open(folder.path.string());
        runtime = std::make_unique<engine::Runtime>();
        input = std::make_unique<engine::InputSystem>(*runtime, engine::EventSource::InjectedOnly);
        input->SetUiRaycaster(engine::UiRaycast);
        audio = std::make_unique<engine::Audio>(*runtime);
        content::RegisterContent();
        runtime->scenes().LoadSceneAsync("01_Init");
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        // The start-up brings the home screen; the characters get the screen to themselves.
        for (int i = 0; i < 120 && !runtime->scenes().IsLoaded("04_Home"); ++i) runtime->StepFrames(1);
        if (runtime->scenes().IsLoaded("04_Home")) runtime->scenes().UnloadSceneAsync("04_Home");
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        scene = runtime->scenes().CreateScene("StaffTest");
        runtime->scenes().SetActiveScene(scene);
        root = scene->CreateRoot("Room");
        engine::Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetLocalPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }
    ~StaffFixture() override {
        runtime->scenes().UnloadAll();
        input.reset();
        audio.reset();
        runtime.reset();
        Singleton::ResetAll();
        Language::Instance().Reset();
        engine::Platform::SetLanguageOverride("");
        engine::Preferences::Shared().Open((folder.path / "after").string());
    }

    mvc::Context& context() { return *mvc::Context::Current(); }
    void Seconds(double s) { runtime->StepFrames(static_cast<int>(s * 60 + 0.5)); }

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
    void Tap(engine::Object* staff) {
        auto* collider = staff->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        engine::Vec2 p = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3(collider->bounds().center()));
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
};
