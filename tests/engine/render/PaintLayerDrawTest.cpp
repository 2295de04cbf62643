// A paint layer drawn by the cameras: recorded (windowed) frames show what direct frames show,
// also right after more is painted; a see-through layer blends only where it holds paint, and an
// opaque one hides what lies below it.
#include "engine/render/RenderFixture.h"

#include "engine/render/PaintLayer.h"

using namespace engine;

namespace {

class PaintLayerDrawTest : public RenderFixture {
protected:
    PixelBuffer Direct() {
        graphics->SetFramePolicy(FramePolicy::OnDemand);
        PixelBuffer p = graphics->Capture();
        graphics->SetFramePolicy(FramePolicy::EveryFrame);
        return p;
    }
    PaintLayer* Layer(Color background) {
        Object* o = scene->CreateRoot("Ink");
        auto* layer = o->AddComponent<PaintLayer>();
        layer->size = {16, 8};  // 160 x 80 pixels at 10 pixels per unit, centred on the screen
        layer->background = background;
        return layer;
    }
};

TEST_F(PaintLayerDrawTest, RecordedFramesShowThePaintAsDirectFramesDoAndSeeThroughLayersBlendOnlyTheirPaint) {
    Open(200, 100);
    camera->backgroundColor = 0x203040;
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    PaintLayer* layer = Layer(Color::Clear());
    layer->Paint({{-5, 0}, {5, 0}}, 1, Color::FromHex(0xFF0000));
    runtime.StepFrames(1);
    for (int i = 0; i < 3; ++i) {
        PixelBuffer frame = graphics->Capture();
        EXPECT_EQ(frame.pixels(), Direct().pixels()) << i;
        EXPECT_TRUE(Near(frame.GetPixel(100, 50), RED)) << Str(frame.GetPixel(100, 50));
        EXPECT_TRUE(Near(frame.GetPixel(100, 80), {0x20, 0x30, 0x40, 255})) << Str(frame.GetPixel(100, 80));
    }
    EXPECT_EQ(layer->pixelWidth(), 160);
    // More paint shows in the next recorded frame, though the frame before was reused.
    layer->Paint({{0, -3}, {0, 3}}, 1, Color::FromHex(0x0000FF));
    runtime.StepFrames(1);
    PixelBuffer after = graphics->Capture();
    EXPECT_EQ(after.pixels(), Direct().pixels());
    EXPECT_TRUE(Near(after.GetPixel(100, 70), BLUE)) << Str(after.GetPixel(100, 70));
    layer->Clear();
    runtime.StepFrames(1);
    EXPECT_TRUE(Near(graphics->Capture().GetPixel(100, 50), {0x20, 0x30, 0x40, 255}));
}

TEST_F(PaintLayerDrawTest, AnOpaqueLayerHidesWhatLiesBelowIt) {
    Open(160, 80);
    graphics->SetFramePolicy(FramePolicy::EveryFrame);
    PaintLayer* layer = Layer(Color::White());
    layer->Paint({{0, 0}}, 2, Color::FromHex(0x00FF00));
    runtime.StepFrames(1);
    graphics->Capture();
    PixelBuffer frame = graphics->Capture();
    EXPECT_GE(graphics->lastRecordedFrame().hidden, 1u) << "the camera's clear lies below it";
    EXPECT_TRUE(Near(frame.GetPixel(80, 40), GREEN));
    EXPECT_TRUE(Near(frame.GetPixel(5, 5), {255, 255, 255, 255}));
    EXPECT_EQ(frame.pixels(), Direct().pixels());
}

}  // namespace
