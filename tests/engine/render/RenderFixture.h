#pragma once
// A headless runtime drawing into a small software surface, with one camera showing 10 screen
// pixels per world unit centred on the origin.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/frame/Graphics.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/SourceDir.h"

inline std::string TestDataRoot() { return SourceDir() + "/data"; }

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { Open(100, 100); }

    void Open(int width, int height) {
        engine::Resources::SetDataRoot(TestDataRoot());
        graphics.reset();
        display = engine::Display::Create(engine::DisplayMode::Headless, width, height);
        ASSERT_TRUE(display);
        graphics = std::make_unique<engine::Graphics>(*display, runtime);
        if (!scene) {
            scene = runtime.scenes().CreateScene("Test");
            engine::Object* cam = scene->CreateRoot("Main Camera");
            cam->tag = "MainCamera";
            camera = cam->AddComponent<engine::Camera>();
            camera->backgroundColor = 0x000000;
        }
        camera->orthographicSize = height / 20.0f;  // 10 pixels per unit
    }

    // Draws a frame and reads the pixel at (x, y) from the bottom-left.
    engine::Color32 Pixel(int x, int y) { return graphics->Capture().GetPixel(x, y); }

    // A solid picture of `w` x `h` pixels.
    static std::shared_ptr<engine::Texture> Solid(engine::Color32 c, int w = 10, int h = 10) {
        return engine::Texture::Create(engine::PixelBuffer(w, h, c));
    }

    engine::Runtime runtime;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
};

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Str(engine::Color32 c) {
    // Appended piece by piece: g++ 12 warns (-Wrestrict) falsely on the chain of "(" + ... here.
    std::string text = "(";
    for (int v : {c.r, c.g, c.b}) text.append(std::to_string(v)).append(",");
    return text.append(std::to_string(c.a)).append(")");
}

constexpr engine::Color32 RED{255, 0, 0, 255};
constexpr engine::Color32 GREEN{0, 255, 0, 255};
constexpr engine::Color32 BLUE{0, 0, 255, 255};
constexpr engine::Color32 YELLOW{255, 255, 0, 255};
constexpr engine::Color32 BLACK{0, 0, 0, 255};
