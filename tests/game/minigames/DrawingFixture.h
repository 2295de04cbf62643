#pragma once
// The real start-up headless, then the drawing board "Drawing" loaded on its own, on a 1920 x 1080
// screen (100 pixels per world unit) with fixed frames of 1/60 s. Fingers go through the input
// system as a child's would.

#include <string>

#include "../frontend/HomeFixture.h"
#include "engine/core/Camera.h"
#include "engine/render/PaintLayer.h"
#include "game/minigames/drawing/Drawing.h"
#include "game/minigames/drawing/DrawingBoard.h"
#include "game/minigames/drawing/Pen.h"

struct DrawingFixture : HomeFixture {
    DrawingFixture() {
        // Past the start-up screens: home, then the board in its place.
        LoadHome();
        UnloadHome();
        runtime->scenes().LoadSceneAsync(SceneNames::GAME_DRAWING);
        for (int i = 0; i < 120 && !DrawingObject("Drawing"); ++i) runtime->StepFrames(1);
        runtime->StepFrames(1);
    }

    engine::Object* DrawingObject(const std::string& path) {
        engine::Scene* scene = runtime->scenes().GetScene(SceneNames::GAME_DRAWING);
        return scene ? scene->Find(path) : nullptr;
    }
    Drawing& drawing() {
        EXPECT_NE(DrawingObject("Drawing"), nullptr) << "the board is not loaded";
        return *DrawingObject("Drawing")->GetComponent<Drawing>(); }
    DrawingBoard& board() { return *DrawingObject("Drawing")->GetComponent<DrawingBoard>(); }
    engine::PaintLayer& paper() { return *DrawingObject("Drawing/DrawingPaper")->GetComponent<engine::PaintLayer>(); }
    engine::PaintLayer& wetInk() { return *DrawingObject("Drawing/DrawingWetInk")->GetComponent<engine::PaintLayer>(); }
    engine::Object& container() { return *DrawingObject("Drawing/DrawingContainer"); }
    // The line of the stroke "Stroke_<n>", or null.
    engine::LineRenderer* Stroke(int n) {
        engine::Object* o = container().FindChild("Stroke_" + std::to_string(n));
        return o && !o->GetComponent<engine::LineRenderer>()->IsDestroying() ? o->GetComponent<engine::LineRenderer>() : nullptr;
    }
    int LiveStrokes() {
        int n = 0;
        for (engine::Object* o : container().Children())
            if (!o->GetComponent<engine::LineRenderer>()->IsDestroying()) ++n;
        return n;
    }

    // The screen point (origin bottom-left) of a world point, and back.
    engine::Vec2 Screen(engine::Vec2 world) { return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0}); }
    // Both ink layers brought up to date at the screen's scale; the colour the child sees at a
    // world point (the wet ink over the paper).
    engine::Color32 Seen(engine::Vec2 world) {
        paper().Rasterize(100);
        wetInk().Rasterize(100);
        engine::Color32 wet = wetInk().PixelAt(world);
        return wet.a == 255 ? wet : paper().PixelAt(world);
    }

    void Down(int finger, engine::Vec2 world) { input->InjectTouchDown(finger, Screen(world)); }
    void Move(int finger, engine::Vec2 world) { input->InjectTouchMove(finger, Screen(world)); }
    void Up(int finger, engine::Vec2 world) { input->InjectTouchUp(finger, Screen(world)); }
    void Frame(int n = 1) { runtime->StepFrames(n); }
    // A finger moved in `frames` even steps from `from` to `to` (world units), already down.
    void Glide(int finger, engine::Vec2 from, engine::Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            Move(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Frame();
        }
    }
    // Taps the interface object `name` with finger `finger` (down a frame, then up).
    void TapWith(int finger, const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 p = o->GetComponent<engine::RectTransform>()->ScreenCenter();
        input->InjectTouchDown(finger, p);
        Frame();
        input->InjectTouchUp(finger, p);
        Frame();
    }
};
