// The rig runtime on a small test character (tests/data/rig, built by tools/rigbuild.py): the
// track queue with its delays, listeners, clearing, skins laid over each other, mirroring,
// durations, interpolation, draw data and the loader's errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../SourceDir.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "engine/rig/SkeletonGraphic.h"

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;

namespace {

// Plays a small test rig through a SkeletonAnimation and checks which entries are current, when
// listeners are told, and what pose and pictures result. SetUp hangs listeners on the animation
// state that write lines such as "start wave @24", so a test can compare a whole run as one
// string. Time moves in two ways: StepFrames runs the engine at 60 frames a second, while Advance
// moves one rig by microseconds without a frame. Changes to a track made between frames are told
// to listeners at the next step, after the pose is applied. The loader tests at the end need no
// scene and compare error texts.
std::string TestRigPath() { return SourceDir() + "/tests/data/rig/test_rig.json"; }

struct RigTest : ::testing::Test {
    // Declared first so that it is already listening while the members below start the runtime and
    // load the rig. The order matters further down too: scene needs runtime, and character needs
    // scene.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Rig");
    // One read-only rig shared by the components built on it; their poses live in the components,
    // so two of them can play different moments of it.
    std::shared_ptr<const SkeletonData> data = SkeletonData::LoadFile(TestRigPath());
    engine::Object* character = scene->CreateRoot("Character");
    SkeletonAnimation* anim = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing rig never gets
        // as far as the component.
        ASSERT_TRUE(data) << "test rig missing: " << TestRigPath();
        anim = character->AddComponent<SkeletonAnimation>(data);
        auto& state = anim->state();
        state.onStart.Connect([this](TrackEntry& e) { Record("start", e); }).Release();
        state.onComplete.Connect([this](TrackEntry& e) { Record("complete", e); }).Release();
        state.onEnd.Connect([this](TrackEntry& e) { Record("end", e); }).Release();
    }
    // The frame noted is the one in which the listener is called, not the one in which the test
    // changed the track.
    void Record(const char* what, TrackEntry& e) {
        events.push_back(std::string(what) + " " + e.animation().name + " @" + std::to_string(runtime.frameCount()));
    }
    std::string Events() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : ", ") + e;
        return s;
    }
    // The bone must exist, as the result of the search is used unchecked. Reading the skeleton
    // also brings the pose up to date, which is why a call can stand alone as a way to pose the
    // rig.
    float Rotation(const char* bone) { return anim->skeleton().FindBone(bone)->rotation; }
    // An unknown slot and an empty one both give "(none)", so a misspelt slot name looks like a
    // slot without a picture.
    std::string Picture(const char* slot) {
        auto* s = anim->skeleton().FindSlot(slot);
        return s && s->attachment ? s->attachment->picture : std::string("(none)");
    }
    // Finds what is drawn for a slot, or null when the slot shows no picture. The match is copied
    // into last and the pointer leads there, so the next successful call overwrites it; callers
    // that compare two moments copy the item or its transform first.
    const engine::SkeletonDrawItem* Item(const char* slot) {
        int index = data->FindSlot(slot);
        for (auto& item : anim->DrawItems())
            if (item.slot == index) { last = item; return &last; }
        return nullptr;
    }
    engine::SkeletonDrawItem last;
};

TEST_F(RigTest, DurationsAreTheLastKeyOrTheExplicitLength) {
    const std::pair<const char*, float> cases[] = {{"wave", 1.0f}, {"jump-on", 0.4f}, {"idle", 1.5f}, {"blink", 2.0f}, {"cheer", 0.6f}};
    for (auto& [name, duration] : cases) {
        SCOPED_TRACE(name);
        // Must be fatal, because the next line reads through the pointer.
        ASSERT_NE(data->FindAnimation(name), nullptr);
        EXPECT_FLOAT_EQ(data->FindAnimation(name)->duration, duration);
    }
    EXPECT_EQ(data->FindAnimation("moonwalk"), nullptr);
}

TEST_F(RigTest, QueuedEntriesFollowInOrderAtTheirDelays) {
    auto& state = anim->state();
    state.SetAnimation(0, "jump-on", false);           // 0.4 s: frames 1..24
    // A delay of 0 means the end of the entry before. For a looping entry that is the end of its
    // current loop, so wave gives way to cheer after 1 s instead of playing forever.
    state.AddAnimation(0, "wave", true, 0);             // after jump-on completes
    state.AddAnimation(0, "cheer", false, 0);           // at wave's first loop end (1 s later)
    // A positive delay counts from the start of the entry before. Cheer lasts 0.6 s, 36 frames,
    // and is cut after 30, so it ends without completing.
    state.AddAnimation(0, "idle", false, 0.5f);         // 0.5 s after cheer starts, before it completes
    // The current entry, jump-on, is not counted as queued.
    EXPECT_EQ(state.QueuedCount(0), 3u);
    runtime.StepFrames(23);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "jump-on");
    runtime.StepFrames(1);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "wave");
    runtime.StepFrames(60);  // 24 + 60 frames: 0.4 s + 1 s
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "cheer");
    runtime.StepFrames(30);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "idle");
    // At a change the old entry completes, then ends, and then the new one starts, all in one
    // frame. The frames add up: 24, 24 + 60 = 84, 84 + 30 = 114.
    EXPECT_EQ(Events(),
              "start jump-on @1, complete jump-on @24, end jump-on @24, start wave @24, "
              "complete wave @84, end wave @84, start cheer @84, end cheer @114, start idle @114");
}

TEST_F(RigTest, ARigLookedAtNowAndThenShowsAndTellsWhatOneLookedAtEveryFrameDoes) {
    // Two rigs on one queue: the fixture's is read every frame, the other only at the frames of
    // the table. Both tell their listeners in the same frames and show the same pose when read.
    engine::Object* other = scene->CreateRoot("Other");
    // Listeners must be told on time even when nobody asks for the pose, so these write the same
    // lines as the fixture's, into a list of their own.
    auto* quiet = other->AddComponent<SkeletonAnimation>(data);
    std::vector<std::string> quietEvents;
    quiet->state().onStart.Connect([&](TrackEntry& e) { quietEvents.push_back("start " + e.animation().name + " @" + std::to_string(runtime.frameCount())); }).Release();
    quiet->state().onComplete.Connect([&](TrackEntry& e) { quietEvents.push_back("complete " + e.animation().name + " @" + std::to_string(runtime.frameCount())); }).Release();
    quiet->state().onEnd.Connect([&](TrackEntry& e) { quietEvents.push_back("end " + e.animation().name + " @" + std::to_string(runtime.frameCount())); }).Release();
    for (SkeletonAnimation* a : {anim, quiet}) {
        a->state().SetAnimation(0, "jump-on", false);
        a->state().AddAnimation(0, "wave", true, 0);
        // 1.5 s falls in the middle of wave's second loop, so this change does not coincide with a
        // loop end.
        a->state().AddAnimation(0, "cheer", false, 1.5f);
        a->state().AddAnimation(0, "blink", true, 0);
    }
    // The gaps range from 1 to 69 frames, and some span several queue changes, so the quiet rig
    // has to catch up over more than one entry in a single read.
    const int looks[] = {7, 24, 25, 61, 130, 131, 200};  // frames the quiet rig is read at
    // Kept outside the loop over looks, so frames continue from the last look instead of starting
    // over.
    int frame = 0;
    for (int look : looks) {
        for (; frame < look; ++frame) {
            runtime.StepFrames(1);
            Rotation("arm_l");  // the fixture's rig is posed every frame
        }
        SCOPED_TRACE("frame " + std::to_string(look));
        for (const char* bone : {"arm_l", "head", "body"})
            EXPECT_FLOAT_EQ(quiet->skeleton().FindBone(bone)->rotation, Rotation(bone)) << bone;
        // Compared exactly: skipped reads must not leave even a rounding difference in the track
        // time.
        EXPECT_EQ(quiet->state().GetCurrent(0)->trackTime(), anim->state().GetCurrent(0)->trackTime());
    }
    std::string told;
    for (auto& e : quietEvents) told += (told.empty() ? "" : ", ") + e;
    EXPECT_EQ(told, Events());
    // Two equal but short logs would also match; this proves that the run reached the last entry.
    EXPECT_NE(Events().find("start blink"), std::string::npos);
}

TEST_F(RigTest, NegativeDelayStartsBeforeTheEndAndAddOnAnEmptyTrackWaitsItsDelay) {
    auto& state = anim->state();
    state.SetAnimation(0, "jump-on", false);
    // A negative delay counts back from the end of the entry before: 0.4 - 0.1 = 0.3 s, which is
    // 18 frames.
    state.AddAnimation(0, "wave", false, -0.1f);  // 0.3 s in: frame 18
    runtime.StepFrames(17);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "jump-on");
    runtime.StepFrames(1);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "wave");
    EXPECT_EQ(Events(), "start jump-on @1, end jump-on @18, start wave @18");  // cut before completing

    state.ClearTrack(0);
    // The lines of the first half are dropped here, since they have been compared already.
    events.clear();
    state.AddAnimation(0, "wave", false, 0.5f);  // empty track: becomes current, plays after 0.5 s
    // Clearing the track left the arm where it was. As long as this value holds, the waiting entry
    // has not touched the bone.
    const float before = Rotation("arm_l");
    runtime.StepFrames(29);
    EXPECT_FLOAT_EQ(Rotation("arm_l"), before);  // still waiting
    runtime.StepFrames(1);  // 30 frames reach 0.5 s
    EXPECT_NE(Rotation("arm_l"), before);
}

TEST_F(RigTest, CompleteFiresOnEveryLoopAndNonLoopingHoldsItsLastFrame) {
    auto& state = anim->state();
    auto wave = state.SetAnimation(0, "wave", true);
    int own = 0;
    // This signal belongs to the one entry; the listeners from SetUp hang on the state and hear
    // other entries too.
    wave->complete.Connect([&](TrackEntry&) { ++own; }).Release();
    // 210 frames are 3.5 s of a 1 s loop, so loop ends at 1, 2 and 3 s have passed.
    runtime.StepFrames(60 * 3 + 30);  // 3.5 s
    EXPECT_EQ(own, 3);
    EXPECT_EQ(wave->completions(), 3);
    // From 3.5 to 5.5 s the ends at 4 and 5 s are crossed in one step. Each must be told, not just
    // the last, which makes five.
    anim->Advance(2'000'000);  // two loops in one step: two completions
    EXPECT_EQ(own, 5);

    auto jump = state.SetAnimation(0, "jump-on", false);
    // 2 s is five times the length of jump-on, yet without looping it completes only once.
    runtime.StepFrames(120);
    EXPECT_EQ(jump->completions(), 1);
    EXPECT_EQ(state.GetCurrent(0), jump.get());  // still current, holding the last frame
    // The last frame of jump-on puts the body back at its height in the rig data, and holding that
    // frame keeps it there.
    EXPECT_NEAR(anim->skeleton().FindBone("body")->y, data->bones[data->FindBone("body")].y, 1e-5f);
}

TEST_F(RigTest, EndFiresOnReplacementAndClearButNotForEntriesThatNeverStarted) {
    auto& state = anim->state();
    int waveEnds = 0, queuedEnds = 0;
    state.SetAnimation(0, "wave", true)->end.Connect([&](TrackEntry&) { ++waveEnds; }).Release();
    runtime.StepFrames(5);
    state.SetAnimation(0, "idle", true);
    EXPECT_EQ(waveEnds, 0);  // delivered after the next pose
    runtime.StepFrames(1);
    EXPECT_EQ(waveEnds, 1);
    // Queued behind idle and cleared before its turn came. It never started, so it must not end
    // either.
    state.AddAnimation(0, "cheer", false, 0)->end.Connect([&](TrackEntry&) { ++queuedEnds; }).Release();
    // Clears both the current entry and the queue. Only idle had started, so the log gains a
    // single end, told in the next frame.
    state.ClearTrack(0);
    runtime.StepFrames(1);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(queuedEnds, 0);
    EXPECT_EQ(Events(), "start wave @1, end wave @6, start idle @6, end idle @7");
}

TEST_F(RigTest, ListenersSeeThePoseAlreadyApplied) {
    float seen = 0;
    // The arm is read inside the listener: were listeners told before posing, it would still be at
    // its setup angle of 0.
    anim->state().SetAnimation(0, "wave", false)->start.Connect([&](TrackEntry&) { seen = Rotation("arm_l"); }).Release();
    runtime.StepFrames(1);
    // Wave turns the arm from 0 to -150 in its first quarter second, about 10 degrees a frame, so
    // one frame already passes -5.
    EXPECT_LT(seen, -5.0f);  // one frame into the wave: the arm has begun to rise
    EXPECT_FLOAT_EQ(seen, Rotation("arm_l"));
}

TEST_F(RigTest, ClearTrackKeepsThePoseAndSetToSetupPoseResetsIt) {
    anim->state().SetAnimation(0, "wave", true);
    // 15 frames are 0.25 s, the moment the arm is at its highest, near -150.
    runtime.StepFrames(15);
    const float raised = Rotation("arm_l");
    // Copied out, because the later call to Item writes over the item it points to.
    const engine::Affine2 hand = Item("arm_l")->transform;
    EXPECT_LT(raised, -100.0f);
    anim->state().ClearTrack(0);
    runtime.StepFrames(20);
    EXPECT_FLOAT_EQ(Rotation("arm_l"), raised);
    EXPECT_FLOAT_EQ(Item("arm_l")->transform.tx, hand.tx);
    // Clearing stops the animation but leaves the bones as last posed; only this call puts them
    // back to the rig's own values.
    anim->skeleton().SetToSetupPose();
    EXPECT_FLOAT_EQ(Rotation("arm_l"), 0.0f);
}

TEST_F(RigTest, KeysInterpolateLinearlyOrStepped) {
    struct Case { const char* animation; float time; const char* bone; float rotation; };
    // Times are chosen between keys, where linear and stepped curves differ. At 0.125 s, half of
    // the way from 0 to -150 is -75, whereas a stepped key would still give its own value until
    // the next one is reached.
    const Case cases[] = {
        {"wave", 0.125f, "arm_l", -75.0f},   // half way from 0 to -150
        {"wave", 0.375f, "arm_l", -135.0f},  // half way from -150 to -120
        {"cheer", 0.45f, "arm_l", -160.0f},  // stepped: holds until the next key
        {"cheer", 0.6f, "arm_l", -140.0f},
        {"blink", 3.0f, "head", 3.0f},       // looping: 3 s is 1 s into the second loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        // Only blink loops, so that 3 s wraps to 1 s of its 2 s length. Setting the animation anew
        // starts each row from time 0.
        anim->state().SetAnimation(0, c.animation, std::string(c.animation) == "blink");
        // Advance takes whole microseconds, so 0.125 s becomes 125000.
        anim->Advance(static_cast<int64_t>(c.time * 1e6));
        EXPECT_NEAR(Rotation(c.bone), c.rotation, 1e-3f);
    }
    anim->state().SetAnimation(0, "blink", true);
    // Pictures switch at their keys and do not blend: the eyes are closed at 1.85 s and open again
    // 0.1 s later.
    anim->Advance(1'850'000);
    EXPECT_EQ(Picture("eyes"), "test_rig/eyes_closed.svg");
    anim->Advance(100'000);
    EXPECT_EQ(Picture("eyes"), "test_rig/eyes_open.svg");
    anim->state().SetAnimation(0, "shock", false);
    anim->Advance(100'000);
    const engine::RigColor tint = anim->skeleton().FindSlot("body")->color;
    // At 0.1 s the tint is half way from white to a red part of 0xa0: (1 + 0.627) / 2 is about
    // 0.814. Blue is 1 at both keys and must not move.
    EXPECT_NEAR(tint.r, (1.0f + 0xa0 / 255.0f) / 2, 1e-4f);
    EXPECT_NEAR(tint.b, 1.0f, 1e-4f);
}

TEST_F(RigTest, SkinsLaidOverEachOtherReplaceAttachmentsOfTheSameSlotAndName) {
    auto& skeleton = anim->skeleton();
    EXPECT_EQ(Picture("body"), "test_rig/shirt_plain.svg");
    EXPECT_EQ(Picture("hat"), "(none)");  // only a skin gives the hat a picture

    ASSERT_TRUE(skeleton.SetSkin("charTESTy"));
    EXPECT_EQ(Picture("body"), "test_rig/shirt_green.svg");
    EXPECT_EQ(Picture("head"), "test_rig/head.svg");  // from the default skin
    EXPECT_EQ(Picture("hat"), "(none)");

    // Skins later in the list win: both have a shirt for the body and the nurse's is shown. The
    // hat comes from the second skin alone.
    ASSERT_TRUE(skeleton.SetSkin(std::vector<std::string>{"charTESTy", "jobNURSEy"}));
    EXPECT_EQ(Picture("body"), "test_rig/shirt_nurse.svg");
    EXPECT_EQ(Picture("hat"), "test_rig/hat_nurse.svg");
    EXPECT_EQ(skeleton.skin()->name, "charTESTy+jobNURSEy");

    // Copies, because the rig's data is shared and read-only; AddSkin changes only the copy.
    engine::Skin job = *data->FindSkin("jobNURSEy");
    engine::Skin look = *data->FindSkin("charTESTy");
    look.AddSkin(job);
    // The two skins hold three attachments between them, but the shirts share slot and name, so
    // one replaces the other and two are left.
    EXPECT_EQ(look.Count(), 2u);  // the job's shirt replaced the character's
    skeleton.SetSkin(look);
    EXPECT_EQ(Picture("body"), "test_rig/shirt_nurse.svg");

    // An unknown name returns false and leaves the skin in place, so the nurse's shirt stays on.
    EXPECT_FALSE(skeleton.SetSkin("charNOBODYy"));
    EXPECT_TRUE(log.Contains("[Skeleton] Rig 'test_rig' has no skin 'charNOBODYy'"));
    EXPECT_EQ(Picture("body"), "test_rig/shirt_nurse.svg");  // unchanged
    // A new attachment shown by an animation resolves through the skin too.
    anim->state().SetAnimation(0, "blink", true);
    anim->Advance(1'850'000);
    EXPECT_EQ(Picture("eyes"), "test_rig/eyes_closed.svg");
}

TEST_F(RigTest, MirroringFlipsTheDrawingAboutTheObject) {
    // Placed off the origin so that mirroring about the object can be told from mirroring about
    // the world's zero: the distance from x = 5 changes sign, not x itself.
    character->transform.SetLocalPosition({5, 1, 0});
    runtime.StepFrames(1);
    const engine::Affine2 plain = Item("arm_l")->transform;
    anim->SetFlipX(true);
    EXPECT_TRUE(anim->flipX());
    // The flip was set without a frame passing, so the world transforms are worked out again
    // before the item is read.
    anim->skeleton().UpdateWorldTransform();
    // A copy, so that later reads of the draw list cannot change it.
    const engine::SkeletonDrawItem mirrored = *Item("arm_l");
    EXPECT_NEAR(mirrored.transform.tx - 5, -(plain.tx - 5), 1e-5f);
    EXPECT_NEAR(mirrored.transform.ty, plain.ty, 1e-5f);
    engine::Vec2 position, scale;
    float rotation = 0;
    mirrored.Decompose(position, rotation, scale);
    // The mirror comes out as a negative x scale while y stays 1, so the flip is not mistaken for
    // a half turn.
    EXPECT_LT(scale.x, 0);
    EXPECT_NEAR(scale.y, 1, 1e-5f);
    EXPECT_NEAR(position.x, mirrored.transform.tx, 1e-6f);
    // Draw order is the slot order of the rig; slots without a picture are left out.
    std::vector<int> order;
    for (auto& item : anim->DrawItems()) order.push_back(item.slot);
    EXPECT_EQ(order.size(), data->slots.size() - 1);  // the hat has no picture
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(RigTest, AGraphicGivesTheSameDrawingInScreenPixels) {
    auto* ui = scene->CreateRoot("Popup")->AddComponent<engine::SkeletonGraphic>(data);
    // The character stands at the world's origin, so its transform can be used directly as the
    // distance from this screen point.
    ui->object()->transform.SetLocalPosition({960, 540, 0});
    ui->skeleton().UpdateWorldTransform();
    anim->skeleton().UpdateWorldTransform();
    const auto world = *Item("head");
    const engine::SkeletonDrawItem* head = nullptr;
    // Item searches only the fixture's own rig, so the graphic's list is walked here for the same
    // slot number.
    for (auto& item : ui->DrawItems())
        if (item.slot == world.slot) head = &item;
    ASSERT_NE(head, nullptr);
    // One world unit is 100 screen pixels: a head 1.5 units up would be drawn at 540 - 150 = 390.
    EXPECT_NEAR(head->transform.tx, 960 + world.transform.tx * 100, 1e-3f);
    EXPECT_NEAR(head->transform.ty, 540 - world.transform.ty * 100, 1e-3f);  // y grows downwards
    // The size is the same number in both and is not multiplied by 100.
    EXPECT_EQ(head->size, world.size);
}

TEST_F(RigTest, UnknownAnimationIsAnErrorAndLeavesTheTrack) {
    anim->state().SetAnimation(0, "wave", true);
    // The failed call returns null and must not clear the track first, so wave is still current
    // afterwards.
    EXPECT_EQ(anim->state().SetAnimation(0, "moonwalk", true), nullptr);
    EXPECT_TRUE(log.Contains("[AnimationState] Rig 'test_rig' has no animation 'moonwalk'"));
    EXPECT_EQ(anim->state().GetCurrent(0)->animation().name, "wave");
}

TEST(RigLoader, MalformedRigsAreRejectedWithTheProblemNamed) {
    // Valid pieces shared by the rows, without the outer braces. A row adds one mistake to them,
    // so the loader gets past the bones and fails on the part being tested.
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";
    const std::string slot = R"("slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}])";
    struct Case { std::string text; const char* problem; };
    // Problems are named by place as well as kind. Keys count from 0: with times 1 and 0.5, key 1
    // is the one out of order. The last two rows are built in code, as they are too long to write
    // out: brackets nested 100000 deep, and a text one byte over the limit.
    const Case cases[] = {
        {"{ \"bones\": [", "not valid JSON"},
        {"{}", "\"bones\" must be a non-empty list"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "body"}]})", "bone 'arm': unknown parent 'body'"},
        {"{" + bones + R"(, "slots": [{"name": "arm", "bone": "leg"}]})", "slot 'arm': unknown bone 'leg'"},
        {"{" + bones + ", " + slot + R"(, "skins": {"default": {"arm": {"arm": {"picture": "a.svg"}}}}})",
         "skin 'default' attachment 'arm/arm': \"width\" and \"height\" must be positive"},
        {"{" + bones + R"(, "animations": {"wave": {"bones": {"leg": {"rotate": []}}}}})", "animation 'wave' bone 'leg': unknown bone"},
        {"{" + bones + R"(, "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animation 'wave' bone 'arm' rotate key 1: keys must be in time order"},
        {"{" + bones + R"(, "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "unknown curve \"bezier\""},
        {"{" + bones + ", " + slot + R"(, "animations": {"tint": {"slots": {"arm": {"color": [{"time": 0, "color": "red"}]}}}}})",
         "colour \"red\" is not rrggbb or rrggbbaa"},
        {"{" + bones + R"(, "animations": {"wave": {"bones": {"arm": {"spin": []}}}}})", "unknown timeline \"spin\""},
        {"{\"bones\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than 16 levels"},
        {std::string(SkeletonData::MAX_FILE_BYTES + 1, ' '), "longer than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(c.text, "bad.json", &error), nullptr);
        // Only part of the message has to match, so the wording around the named problem is free
        // to change.
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(RigLoader, AMalformedFileIsLoggedWithItsPath) {
    engine::LogCapture log;
    auto dir = std::filesystem::temp_directory_path() / "rh_rig_test";
    std::filesystem::create_directories(dir);
    auto file = (dir / "broken.json").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(file) << R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "body"}]})";
    EXPECT_EQ(SkeletonData::LoadFile(file), nullptr);
    EXPECT_TRUE(log.Contains("[SkeletonData] Cannot load rig '" + file + "': bone 'arm': unknown parent 'body'"));
    // The checks above do not stop the test when they fail, so the folder is removed in that case
    // too.
    std::filesystem::remove_all(dir);
}

}  // namespace
