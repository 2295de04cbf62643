// The screen helpers: the aspect-ratio factor of camera sizes and the pixel scale of a camera.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/AspectRatioWidthScaler.h"
#include "game/core/CameraUtils.h"

namespace {

struct SharedUtilitiesScreenTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
};

TEST_F(SharedUtilitiesScreenTest, CameraSizeScaleFactorKeepsTheWidthOfSixteenByNine) {
    // The factor is 16:9 divided by the screen's own ratio. 1024 x 768 gives 1.778 / 1.333 =
    // 1.333, so a narrower screen gets a larger camera size, and 2436 x 1125 gives 1.778 / 2.165 =
    // 0.821, a smaller one.
    struct Case { int width, height; float factor; const char* line; };
    const Case cases[] = {
        {1024, 768, 1.3333333f, "[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: 1024 / 768 = 1.33 (default=1.78)"},
        {1920, 1080, 1.0f, "[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: 1920 / 1080 = 1.78 (default=1.78)"},
        {2436, 1125, 0.8210181f, "[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: 2436 / 1125 = 2.17 (default=1.78)"},
        {1080, 1920, 3.1604939f, "[ScaleToWidth::UpdateCameraSizeScaleFactor] Aspect Ratio: 1080 / 1920 = .56 (default=1.78)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The screen size is set before the update, which reads the current one; each round adds a
        // new scaler that starts again at 1.
        runtime.SetScreenSize(c.width, c.height);
        auto* scaler = scene->CreateRoot("Camera")->AddComponent<AspectRatioWidthScaler>();
        EXPECT_EQ(scaler->cameraSizeScaleFactor, 1.0f);  // until computed
        // The capture starts after the component is added, so the single line counted below comes
        // from the update itself.
        engine::LogCapture log;
        scaler->UpdateCameraSizeScaleFactor();
        EXPECT_FLOAT_EQ(scaler->cameraSizeScaleFactor, c.factor);
        ASSERT_EQ(log.Lines().size(), 1u);
        // The text is compared whole, including the tag as it stands and the number format: two
        // decimals and no zero before the point, so 0.5625 is written .56.
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    }
}

TEST_F(SharedUtilitiesScreenTest, UnitsAndPixelsOfACamera) {
    // The expected values are twice the orthographic size divided by the screen height: 2 x 5.4 /
    // 1080 = 0.01, and 2 x 7.2 / 768 = 0.01875. Doubling the size to 10.8 doubles the units per
    // pixel.
    struct Case { int width, height; float size; engine::Vec3 position; float unitsPerPixel; };
    const Case cases[] = {
        {1920, 1080, 5.4f, {0, 0, -10}, 0.01f},
        {1920, 1080, 5.4f, {12, -30, -10}, 0.01f},  // where the camera stands does not matter
        {1920, 1080, 10.8f, {0, 0, -10}, 0.02f},
        {1024, 768, 7.2f, {0, 0, -10}, 0.01875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
        runtime.SetScreenSize(c.width, c.height);
        engine::Object* o = scene->CreateRoot("Camera");
        o->transform.SetPosition(c.position);
        auto* camera = o->AddComponent<engine::Camera>();
        camera->orthographicSize = c.size;
        EXPECT_FLOAT_EQ(CameraUtils::UnitsPerPixel(*camera), c.unitsPerPixel);
        // The two helpers have to be reciprocals: 0.01 units per pixel means 100 pixels per unit.
        // The tolerance allows for float rounding at that size.
        EXPECT_NEAR(CameraUtils::PixelsPerUnit(*camera), 1.0f / c.unitsPerPixel, 1e-3f);
        // The camera is destroyed and a frame stepped, so the next case starts without the one
        // before it.
        engine::Destroy(o);
        runtime.StepFrames(1);
    }
}

}  // namespace
