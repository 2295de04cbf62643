#pragma once
// The real start-up headless (with the audio layer) up to the home screen, which is unloaded;
// then the development scene of the house's decorations, built by the builders the house uses.
// Taps go through the input system onto the decorations' colliders, on fixed frames.

#include <gtest/gtest.h>

#include <string>

#include "../frontend/HomeFixture.h"
#include "engine/core/Camera.h"
#include "engine/core/TreeDump.h"
#include "engine/physics/Collider2D.h"
#include "engine/rig/Animation.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"

struct DecorationsFixture : HomeFixture {
    DecorationsFixture() : HomeFixture(true) {
        LoadHome();
        UnloadHome();
        runtime->scenes().LoadSceneAsync(SceneNames::DECORATIONS);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 2);
    }

    static engine::Object* Named(const std::string& name) { return engine::Object::Find(name); }
    template <class C>
    static C& Get(const std::string& name) {
        engine::Object* o = Named(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<C>();
    }
    // A tap on the object's collider: down, one frame, up, one frame.
    void TapObject(const std::string& name) {
        engine::Object* o = Named(name);
        ASSERT_NE(o, nullptr) << name;
        auto* collider = o->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << name;
        engine::Vec2 p = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3(collider->bounds().center()));
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
    // The animation on track 0 of a skeleton ("" when none).
    static std::string Playing(engine::SkeletonAnimation* skeleton) {
        engine::TrackEntry* e = skeleton && skeleton->valid() ? skeleton->state().GetCurrent(0) : nullptr;
        return e ? e->animation().name : "";
    }
    // The line of the tree dump that shows the object's component state.
    std::string Dump() { return engine::DumpTree(runtime->scenes()); }
};
