#pragma once
// SprayFinger: the child's finger over the fires of a mission, through the mission's camera,
// on fixed frames: down on a fire, slid to another, lifted, and held until a fire is out.

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/missions/firefighting/Fire.h"

struct SprayFinger {
    engine::Runtime& runtime;
    engine::InputSystem& input;
    engine::Camera& camera;
    int finger = 5;

    engine::Vec2 OnScreen(const Fire& fire) const {
        engine::Vec2 c = fire.GetComponent<engine::Collider2D>()->bounds().center();
        return camera.WorldToScreenPoint({c.x, c.y, 0});
    }
    void Down(const Fire& fire) {
        input.InjectTouchDown(finger, OnScreen(fire));
        runtime.StepFrames(1);
    }
    void To(const Fire& fire) {
        input.InjectTouchMove(finger, OnScreen(fire));
        runtime.StepFrames(1);
    }
    void Up() {
        input.InjectTouchUp(finger, {0, 0});
        runtime.StepFrames(1);
    }
    // Keeps the finger where it is until `fire` is out; the seconds it took, or -1.
    float HoldUntilOut(const Fire& fire, float limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (!fire.burning()) return static_cast<float>(i) / 60;
            runtime.StepFrames(1);
        }
        return -1;
    }
};
