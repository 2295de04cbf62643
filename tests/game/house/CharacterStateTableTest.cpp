// The character states: each plays its animation on track 0 with its looping and facing, on
// every body type; Panic twice queues another loop; a value past the table leaves the track
// empty.
#include <gtest/gtest.h>

#include "StaffFixture.h"
#include "engine/rig/SkeletonData.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"

namespace {

using State = CharacterSpineController::State;

// Holds the expected animation, looping and mirroring for each state and plays them through one
// character, body after body. The other tests cover what a single row cannot show: repeated panic,
// a value without a row, the switch between skeletons of a set, and the boss's own set. In all of
// them the first SetState or SetSkin must come before the skeleton is read, and the results are
// taken from track 0 and flipX.
struct Row {
    State state;
    const char* animation;
    bool loop;
    bool facing;
};

// `facing` says whether the state mirrors the skeleton when it is sent to the right: Run to the
// right expects flipX true, while Slide to the right expects false. None and Idle share one
// animation, so the name alone does not tell them apart.
const Row TABLE[] = {
    {State::None, "blink", true, false},          {State::Idle, "blink", true, false},
    {State::Walk, "walk", true, true},            {State::Run, "run", true, true},
    {State::Jump, "jump-on", false, true},        {State::Slide, "slide", true, false},
    {State::IdleSpecial, "idle", true, false},    {State::Wave, "wave", true, false},
    {State::Ask, "ask", true, false},             {State::Panic, "panic", true, true},
    {State::Tickle, "tickle", true, false},       {State::StandMask, "stand-mask", true, false},
    {State::RunMask, "run-mask", true, true},     {State::TakeMaskOff, "mask-off", false, false},
    {State::StandMaskOff, "stand-mask-off", true, false}, {State::ThrowMask, "mask-throw", false, false},
    {State::Climb, "climb", true, true},          {State::ShootWater, "shoot", true, true},
    {State::LureLevel, "lure-level", true, false}, {State::LureUp, "lure-up", true, true},
    {State::Cheer, "cheer", true, false},         {State::Shocked, "shock", false, false},
};

using CharacterStateTableTest = StaffFixture;

TEST_F(CharacterStateTableTest, EveryStatePlaysItsAnimationWithItsLoopingAndFacingOnEveryBody) {
    engine::Object* o = root->CreateChild("Character");
    auto* spine = o->AddComponent<CharacterSpineController>();
    const CharacterId people[] = {CharacterId::Abdul, CharacterId::Betty, CharacterId::Carlo, CharacterId::David, CharacterId::Doris};
    // The same character changes body without being rebuilt, so each pass also starts from the
    // last state of the body before it.
    for (CharacterId who : people) {
        CharacterSkinData look;
        look.id = who;
        spine->SetSkin(look);
        for (const Row& row : TABLE) {
            SCOPED_TRACE(EnumName(who) + " " + EnumName(row.state));
            // Without this step a mirrored row would leave flipX set for the next one, and a
            // facing row could pass on that leftover value.
            spine->SetState(State::Walk, CharacterDirection::Left);  // faces left, unmirrored
            spine->SetState(row.state, CharacterDirection::Right);
            runtime->StepFrames(1);
            engine::TrackEntry* entry = spine->skeletonAnimation()->state().GetCurrent(0);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->animation().name, row.animation);
            EXPECT_EQ(entry->loop(), row.loop);
            EXPECT_EQ(spine->skeletonAnimation()->flipX(), row.facing);
            EXPECT_EQ(spine->state, row.state);
            // The direction is recorded as asked even for states that do not mirror.
            EXPECT_EQ(spine->direction, CharacterDirection::Right);
            // Checks the controller's own table against this separate copy, so a change to either
            // one alone fails here.
            const CharacterSpineController::StateAnimation* own = CharacterSpineController::FindState(row.state);
            ASSERT_NE(own, nullptr);
            EXPECT_STREQ(own->animation, row.animation);
        }
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(CharacterStateTableTest, PanicTwiceQueuesAnotherLoopAndAValuePastTheTableLeavesTheTrackEmpty) {
    engine::Object* o = root->CreateChild("Character");
    auto* spine = o->AddComponent<CharacterSpineController>();
    spine->SetState(State::Panic, CharacterDirection::Left);
    Seconds(0.2);
    engine::AnimationState& tracks = spine->skeletonAnimation()->state();
    // No frame runs between this reading and the comparison below, so the two times must be equal;
    // a restarted track would read 0 instead of about 0.2 s.
    const float played = tracks.GetCurrent(0)->trackTime();
    spine->SetState(State::Panic, CharacterDirection::Right);
    EXPECT_EQ(tracks.QueuedCount(0), 1u);
    EXPECT_FLOAT_EQ(tracks.GetCurrent(0)->trackTime(), played);  // not restarted
    // The new direction applies at once, although the new loop is only queued.
    EXPECT_TRUE(spine->skeletonAnimation()->flipX());

    // TABLE has 22 rows and this value matches none of them. Both the running panic loop and the
    // queued one must go, before any frame is stepped.
    spine->SetState(static_cast<State>(22), CharacterDirection::Left);
    EXPECT_EQ(tracks.GetCurrent(0), nullptr);
    EXPECT_EQ(tracks.QueuedCount(0), 0u);
}

TEST_F(CharacterStateTableTest, TheFirstStateShowsTheFemaleSkeletonAndASkinSelectsTheBody) {
    engine::Object* o = root->CreateChild("Character");
    auto* spine = o->AddComponent<CharacterSpineController>();
    // No skin has been set, so this call has to bring up the skeleton set by itself and fall back
    // to a default body.
    spine->SetState(State::Wave, CharacterDirection::Left);
    CharacterSpineSkeletonController* set = spine->skeletonController();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->activeType(), CharacterTypeId::Female);
    CharacterSkinData look;
    look.id = CharacterId::Dietmar;
    look.job = CharacterJobId::Surgeon;
    spine->SetSkin(look);
    EXPECT_EQ(set->activeType(), CharacterTypeId::TallMale);
    // The new body carries on with the wave although SetState was not called again after the skin
    // changed.
    EXPECT_EQ(spine->skeletonAnimation()->state().GetCurrent(0)->animation().name, "wave");
    // Exactly one skeleton of the set is active.
    int active = 0;
    engine::Object* instance = set->object();
    // activeSelf adds 0 or 1 for each child, so the sum is the number of children switched on.
    for (size_t i = 0; i < instance->ChildCount(); ++i) active += instance->GetChild(i)->activeSelf();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(set->SetSkeleton(CharacterTypeId::None), nullptr);
    // The interface variant of a type: a skeleton drawn in a canvas, the only one active.
    engine::SkeletonGraphic* ui = set->SetSkeletonAnimationUI(CharacterTypeId::Big);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->valid());
    EXPECT_EQ(set->active(), ui);
    EXPECT_EQ(set->activeType(), CharacterTypeId::Big);
    active = 0;
    // Counted again because the TallMale skeleton shown before must have been switched off in
    // favour of the canvas one.
    for (size_t i = 0; i < instance->ChildCount(); ++i) active += instance->GetChild(i)->activeSelf();
    EXPECT_EQ(active, 1);
}

}  // namespace

namespace {

TEST_F(CharacterStateTableTest, TheBossRunsAndJumpsOnHisOwnSkeleton) {
    engine::Object* o = root->CreateChild("Boss");
    auto* spine = o->AddComponent<CharacterSpineController>();
    // Has to be set before the first SetState, which builds the set from whichever template is
    // named at that time.
    spine->skeletonSetTemplate = content::BOSS_SKELETON_SET_TEMPLATE;
    spine->SetState(State::Run, CharacterDirection::Right);
    EXPECT_EQ(spine->skeletonController()->activeType(), CharacterTypeId::Boss);
    EXPECT_EQ(spine->skeletonAnimation()->state().GetCurrent(0)->animation().name, "run");
    EXPECT_TRUE(spine->skeletonAnimation()->flipX());
    // His desk and boat animations are on the same rig.
    for (const char* name : {"sit-idle", "sit-tickle", "paddle-fast", "jump-on"})
        EXPECT_NE(spine->skeletonAnimation()->data()->FindAnimation(name), nullptr) << name;
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

}  // namespace
