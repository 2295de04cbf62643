// The fading group: linear fades on the game clock, one at a time.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/FadeableCanvasGroup.h"

namespace {

TEST(FadeableCanvasGroupTest, FadesLinearlyAndANewFadeCancelsTheOld) {
    engine::Runtime runtime;
    engine::Object* o = runtime.scenes().CreateScene("UI")->CreateRoot("Content");
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* fade = o->AddComponent<FadeableCanvasGroup>();
    fade->SetAlpha(0);
    int firstDone = 0, secondDone = 0;
    fade->FadeIn([&] { ++firstDone; });
    runtime.StepFrames(15);  // a quarter of a second
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
    fade->FadeTo(0.2f, 1.0f, [&] { ++secondDone; });
    runtime.StepFrames(30);
    EXPECT_NEAR(group->alpha, 0.35f, 0.01f);  // halfway from 0.5 to 0.2
    runtime.StepFrames(30);
    EXPECT_NEAR(group->alpha, 0.2f, 1e-5f);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    fade->FadeOut([&] { ++firstDone; });
    fade->SetAlpha(0.9f);  // cancels without completing
    runtime.StepFrames(60);
    EXPECT_FLOAT_EQ(group->alpha, 0.9f);
    EXPECT_EQ(firstDone, 0);
}

}  // namespace
