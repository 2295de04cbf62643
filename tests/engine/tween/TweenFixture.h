#pragma once
// A runtime with one scene and one object; frames of 0.1 s unless a test sets otherwise, so
// durations land on frame boundaries exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

struct TweenFixture : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    engine::Object* obj = scene->CreateRoot("Obj");
    std::vector<std::string> events;

    TweenFixture() { runtime.SetFixedFrameSeconds(0.1); }

    // A callback that records `name` with the frame it ran in.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(runtime.frameCount())); };
    }
    std::string Events() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};
