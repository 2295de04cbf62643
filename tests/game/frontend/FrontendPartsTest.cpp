// The home screen's background animation and the self-contained parental gate.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "game/frontend/ParallaxScrollingAnimation.h"
#include "game/frontend/QMGate.h"

namespace {

// Steps two frontend components by hand, without the home screen around them. The first fixture
// builds an animation with two planes; its members are initialised in declaration order, so
// runtime must stay above scene, and scene above the objects made from it. The second creates a
// gate from its prefab and has opened links recorded for comparison. Sixty frames are one second,
// so a frame count stands for a time.
struct ParallaxTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Background");
    ParallaxScrollingAnimation* animation = scene->CreateRoot("Background")->AddComponent<ParallaxScrollingAnimation>();
    engine::Object* near = animation->object()->CreateChild("Near");
    engine::Object* far = animation->object()->CreateChild("Far");
    int finished = 0;

    ParallaxTest() {
        near->transform.SetLocalPosition({3, 1, 2});
        far->transform.SetLocalPosition({-4, 5, 0});
        // The offsets are absolute heights, not shifts: near rests at 1 and is expected at -10,
        // not at -9.
        animation->planes = {{near, -10, 0}, {far, -2, 0}};
    }
    float Y(engine::Object* o) { return o->transform.localPosition().y; }
};

TEST_F(ParallaxTest, ForwardStartsAtTheOffsetsAndComesBackAfterDelayAndDuration) {
    // Five seconds of movement after one of delay: 60 + 300 frames. The planes jump to their
    // offsets at once, before the delay has passed.
    animation->Run(5, 1, [this] { ++finished; });
    EXPECT_FLOAT_EQ(Y(near), -10);
    EXPECT_FLOAT_EQ(Y(far), -2);
    runtime.StepFrames(60);  // the delay
    EXPECT_FLOAT_EQ(Y(near), -10);
    runtime.StepFrames(150);  // half way with an in-out ease: half way there
    // The middle between -10 and 1: (-10 + 1) / 2 = -4.5.
    EXPECT_NEAR(Y(near), -4.5f, 0.01f);
    runtime.StepFrames(150);
    EXPECT_FLOAT_EQ(Y(near), 1);
    EXPECT_FLOAT_EQ(Y(far), 5);
    EXPECT_FLOAT_EQ(near->transform.localPosition().x, 3);  // only the vertical position moves
    runtime.StepFrames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParallaxTest, ReverseGoesToTheOffsetsAndResetComesBack) {
    animation->RunReverse(2, 0, [this] { ++finished; });
    // Two seconds are 120 frames; two more leave room for the callback.
    runtime.StepFrames(122);
    EXPECT_FLOAT_EQ(Y(near), -10);
    EXPECT_FLOAT_EQ(Y(far), -2);
    EXPECT_EQ(finished, 1);
    animation->Reset();
    EXPECT_FLOAT_EQ(Y(near), 1);
    EXPECT_FLOAT_EQ(Y(far), 5);
}

struct GateCanvasTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Promo");
    GateCanvasTest() {
        content::RegisterContent();
        engine::Platform::SetRecordLinks(true);
        engine::Random::SeedShared(5);
    }
    ~GateCanvasTest() override { engine::Platform::SetRecordLinks(false); }
    QuillmossUtils::QMGate* Open() {
        engine::Object* o = engine::Instantiate(engine::Prefab::Load(QuillmossUtils::QMGate::RESOURCE));
        auto* gate = o ? o->GetComponent<QuillmossUtils::QMGate>() : nullptr;
        if (gate) gate->shopURL = "https://example.org/app";
        return gate;
    }
};

TEST_F(GateCanvasTest, RightAnswerOpensTheLinkAndEveryAnswerCloses) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        // The record is not emptied between rounds, so links are counted from here: one more for
        // the right answer, none for the wrong one.
        size_t links = engine::Platform::OpenedLinks().size();
        QuillmossUtils::QMGate* gate = Open();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->tasks.size(), 4u);
        EXPECT_EQ(gate->task->text, gate->tasks[static_cast<size_t>(gate->taskIndex)].task);
        // Closing destroys the object; this reference then tests false, while the plain gate
        // pointer must not be used any more.
        engine::Ref<engine::Object> object(gate->object());
        int closes = 0;
        gate->OnCloseGate.Connect([&closes] { ++closes; }).Release();
        // The wrong answer is the next digit, wrapped to stay a single digit: 4 gives 5, 9 gives
        // 0.
        std::string answer = right ? gate->correctResult : std::to_string((std::stoi(gate->correctResult) + 1) % 10);
        gate->OnNumberClick(answer);
        gate->OnNumberClick("0");  // under evaluation: ignored
        EXPECT_EQ(gate->input, answer);
        // The check lasts about 30 frames, half a second: still open after 29, closed after 31.
        runtime.StepFrames(29);
        EXPECT_EQ(closes, 0);
        runtime.StepFrames(2);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(object);
        EXPECT_EQ(engine::Platform::OpenedLinks().size(), links + (right ? 1 : 0));
        if (right) {
            EXPECT_EQ(engine::Platform::OpenedLinks().back(), "https://example.org/app");
        }
    }
}

}  // namespace
