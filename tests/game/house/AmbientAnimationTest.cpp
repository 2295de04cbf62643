// The ambient helpers on a character rig with the audio service: idling with extras and cycles
// of touch reactions, idle loops, touch triggers, the jukebox and the television, the water
// toggle, background sounds, pictures drawn in another colour set and the gentle bob.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "../../engine/SourceDir.h"
#include "../audio/EffectsFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/house/ambient/BackgroundAudio.h"
#include "game/house/ambient/Bob.h"
#include "game/house/ambient/CycleThroughAudioLoopsController.h"
#include "game/house/ambient/CycleThroughSpineAnimationsController.h"
#include "game/house/ambient/IdlePlusTouchAnimation.h"
#include "game/house/ambient/SpineIdleAnimationController.h"
#include "game/house/ambient/SpineOverrideMaterials.h"
#include "game/house/ambient/ToggleParticleSystem.h"
#include "game/house/ambient/TouchAnimationTrigger.h"

namespace {

// Three groups of reactions on the Male rig, a sound per group.
const std::map<std::string, std::string> GROUP_OF = {{"wave", "A"}, {"cheer", "A"}, {"tickle", "B"},
                                                     {"shock", "B"}, {"jump-on", "C"}, {"panic", "C"}};

// Holds one scene for the objects under test and builds rigs in it. Time moves only when a test
// steps frames or seconds, at 60 frames a second, so the durations below can be checked closely.
struct AmbientAnimationTest : EffectsFixture {
    AmbientAnimationTest()
        : EffectsFixture({AudioId::Clown1, AudioId::Clown2, AudioId::Clown3, AudioId::Clown4, AudioId::Xray1, AudioId::MusicHouse01,
                          AudioId::MusicHouse02, AudioId::MusicHouse03}) {
        // A fixed seed makes the random picks the same at each run; tests that try several seeds
        // set their own afterwards.
        engine::Random::SeedShared(7);
    }
    engine::Scene* scene = runtime.scenes().CreateScene("Room");

    // A Male rig on an inactive object: components are set up before the object wakes.
    engine::Object* Rig(const std::string& name, engine::SkeletonAnimation*& skeleton) {
        engine::Object* o = scene->CreateRoot(name);
        o->SetActive(false);
        skeleton = o->AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::LoadFile(SourceDir() + "/data/rigs/character_male.json"));
        // An EXPECT rather than an ASSERT, because the fatal kind returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(skeleton->Initialize());
        return o;
    }
    // Gives the name of the animation on track 0, or an empty string when the track holds nothing,
    // so tests can compare without checking for null.
    static std::string Current(engine::SkeletonAnimation* s) {
        auto* entry = s->state().GetCurrent(0);
        return entry ? entry->animation().name : "";
    }
    // Builds a character with "idle", one extra and three groups of two reactions matching
    // GROUP_OF. All fields are set while the object is inactive, and the frame after waking lets
    // the component start before a test touches it.
    IdlePlusTouchAnimation* Character(engine::SkeletonAnimation*& skeleton) {
        engine::Object* o = Rig("Nurse", skeleton);
        auto* c = o->AddComponent<IdlePlusTouchAnimation>();
        c->skeletonAnimation = skeleton;
        c->idleAnimation = {"idle", AudioId::None};
        // The extra has a sound outside the Clown family, so an extra that happens to play cannot
        // disturb the counts of reaction sounds.
        c->extraAnimations = {{"blink", AudioId::Xray1}};
        c->triggerAnimation = {{{{"wave", AudioId::Clown1}, {"cheer", AudioId::Clown1}}},
                               {{{"tickle", AudioId::Clown2}, {"shock", AudioId::Clown2}}},
                               {{{"jump-on", AudioId::Clown3}, {"panic", AudioId::Clown3}}}};
        o->SetActive(true);
        runtime.StepFrames(1);
        return c;
    }
    // Steps until the character takes touches again (at most 3 s).
    void UntilAccepting(IdlePlusTouchAnimation* c) {
        for (int i = 0; i < 180 && !c->acceptingInput(); ++i) runtime.StepFrames(1);
        // A fatal failure leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(c->acceptingInput());
    }
};

// Three touches must reach three different groups, in any order, and the next three must do so
// again. The order is random, so several seeds are tried.
TEST_F(AmbientAnimationTest, ThreeGroupsEachAnswerOnceBeforeAnyRepeats) {
    for (uint64_t seed : {1u, 2u, 3u, 11u, 29u, 97u}) {
        engine::Random::SeedShared(seed);
        engine::SkeletonAnimation* skeleton = nullptr;
        IdlePlusTouchAnimation* c = Character(skeleton);
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<std::string> groups;
            for (int touch = 0; touch < 3; ++touch) {
                log.Clear();
                c->OnCharacterTouched();
                // Read before any frame is stepped, which shows that the reaction starts within
                // the touch itself.
                const std::string played = Current(skeleton);
                ASSERT_TRUE(GROUP_OF.count(played)) << played;
                groups.insert(GROUP_OF.at(played));
                const char* sound = GROUP_OF.at(played) == "A" ? "Clown1" : GROUP_OF.at(played) == "B" ? "Clown2" : "Clown3";
                EXPECT_EQ(log.Count(std::string("Requested to play ") + sound), 1) << "its sound at once";
                // Without this wait the next touch would fall into the running reaction and be
                // ignored.
                UntilAccepting(c);
                EXPECT_EQ(Current(skeleton), "idle") << "the reaction ends in the idle";
            }
            // Three touches giving A, C, B fill the set; A, C, A would leave it at two and fail.
            EXPECT_EQ(groups.size(), 3u) << "seed " << seed << " cycle " << cycle;
        }
        // Three cycles of three touches. The count belongs to this character alone, as each seed
        // builds a new one.
        EXPECT_EQ(c->reactions(), 9);
        // The next seed creates another "Nurse", so this one is removed first and a frame is
        // stepped.
        engine::Destroy(scene->Find("Nurse"));
        runtime.StepFrames(1);
    }
}

TEST_F(AmbientAnimationTest, ATouchDuringAReactionIsIgnored) {
    engine::SkeletonAnimation* skeleton = nullptr;
    IdlePlusTouchAnimation* c = Character(skeleton);
    log.Clear();
    c->OnCharacterTouched();
    const std::string first = Current(skeleton);
    EXPECT_FALSE(c->acceptingInput());
    EXPECT_FALSE(c->idling());
    // Twelve frames are 0.2 s, so the next two touches land well inside the reaction.
    runtime.StepFrames(12);  // every reaction lasts 0.6 s or more
    c->OnCharacterTouched();
    c->OnCharacterTouched();
    EXPECT_EQ(Current(skeleton), first);
    EXPECT_EQ(c->reactions(), 1);
    // One of the three groups has been used. The ignored touches take nothing from the rest, so
    // two are still waiting for their turn.
    EXPECT_EQ(c->pendingReactions().size(), 2u);
    EXPECT_EQ(log.Count("[AudioServiceComponent] Requested to play Clown"), 1);
    UntilAccepting(c);
    EXPECT_TRUE(c->idling());
    // The idle timer is set anew after a reaction. The 0.05 s, three frames, allows for time that
    // has already run off it before it is read.
    EXPECT_GE(c->idleTimer(), IdlePlusTouchAnimation::REACTION_IDLE_MIN - 0.05f);
    EXPECT_LE(c->idleTimer(), IdlePlusTouchAnimation::REACTION_IDLE_MAX);
    c->OnCharacterTouched();
    EXPECT_EQ(c->reactions(), 2);
    EXPECT_NE(c->DebugText().find("reacting "), std::string::npos) << c->DebugText();
}

// The first extra comes after a fixed second. From then on the timer is set to the length of the
// extra plus a random 6 to 12 s, so that the pause counts from the end of the animation.
TEST_F(AmbientAnimationTest, TheFirstExtraComesAfterOneSecondThenItsDurationPlusSixToTwelve) {
    engine::SkeletonAnimation* skeleton = nullptr;
    IdlePlusTouchAnimation* c = Character(skeleton);
    EXPECT_EQ(Current(skeleton), "idle");
    Seconds(0.9);
    EXPECT_EQ(log.Count("Requested to play Xray1"), 0);
    // Brings the total to about 1.1 s, just past the one second at which the extra is due.
    Seconds(0.2);
    EXPECT_EQ(log.Count("Requested to play Xray1"), 1);
    EXPECT_EQ(Current(skeleton), "blink");
    // For the 2.4 s blink the timer lies between 2.4 + 6 = 8.4 s and 2.4 + 12 = 14.4 s.
    EXPECT_GE(c->idleTimer(), 2.4f + 6 - 0.05f);  // blink lasts 2.4 s
    EXPECT_LE(c->idleTimer(), 2.4f + 12);
    // Long enough for the blink to end and far too short for the next extra, so only the queued
    // idle can be playing.
    Seconds(2.5);
    EXPECT_EQ(Current(skeleton), "idle") << "the idle is queued after the extra";
}

TEST_F(AmbientAnimationTest, AnIdleControllerRunsItsExtrasAndItsIdleLoopWhileEnabled) {
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::Object* o = Rig("Fish", skeleton);
    auto* c = o->AddComponent<SpineIdleAnimationController>();
    c->skeletonAnimation = skeleton;
    c->idleAnimation = {"idle", AudioId::MusicHouse01};
    c->extraAnimations = {{"wave", AudioId::Clown1}, {"cheer", AudioId::Clown2}};
    // Equal bounds make the wait exactly one second, so the number of extras in a given time can
    // be worked out.
    c->timeMin = c->timeMax = 1;
    c->autostart = true;
    o->SetActive(true);
    runtime.StepFrames(1);
    EXPECT_TRUE(service->component()->IsLooping(AudioId::MusicHouse01));
    EXPECT_TRUE(c->running());
    // The first extra starts at once, without a wait; which of the two it is depends on the draw.
    const std::string first = Current(skeleton);
    EXPECT_TRUE(first == "wave" || first == "cheer") << first;
    Seconds(4.2);  // wave 1 s + 1, cheer 0.8 s + 1: both played once, the round starts again
    // Both extras with their waits take 2 + 1.8 = 3.8 s, so a third has begun by 4.2 s. A fourth
    // could not start before 3.8 + 1.8 = 5.6 s.
    EXPECT_EQ(log.Count("Requested to play Clown"), 3);
    EXPECT_GE(log.Count("Requested to play Clown1"), 1);
    EXPECT_GE(log.Count("Requested to play Clown2"), 1);
    c->StopIdle();
    const int sounds = log.Count("Requested to play Clown");
    // Longer than a full round of both extras, so a controller that was still running would have
    // played again.
    Seconds(5);
    EXPECT_EQ(log.Count("Requested to play Clown"), sounds);
    EXPECT_FALSE(c->running());
    // The sound loop of the idle is checked after disabling the component, not after StopIdle,
    // which is only checked for ending the extras.
    c->SetEnabled(false);
    EXPECT_FALSE(service->component()->IsLooping(AudioId::MusicHouse01));
}

// Same behaviour as the controller above, on a skeleton drawn as part of the interface. Autostart
// is left alone, so nothing may play until StartIdle is called.
TEST_F(AmbientAnimationTest, TheInterfaceVariantDrivesTheSkeletonDrawnInItsScreen) {
    engine::Object* o = scene->CreateRoot("Mascot");
    o->SetActive(false);
    auto* graphic = o->AddComponent<engine::SkeletonGraphic>(engine::SkeletonData::LoadFile(SourceDir() + "/data/rigs/character_male.json"));
    ASSERT_TRUE(graphic->Initialize());
    auto* c = o->AddComponent<UISpineIdleAnimationController>();
    c->skeletonGraphic = graphic;
    c->idleAnimation = {"idle", AudioId::None};
    c->extraAnimations = {{"wave", AudioId::Clown1}};
    c->timeMin = c->timeMax = 0.5f;
    o->SetActive(true);
    runtime.StepFrames(1);
    EXPECT_FALSE(c->running()) << "no autostart: it waits for StartIdle";
    c->StartIdle();
    EXPECT_EQ(Current(graphic), "wave");
    // The wave lasts 1 s, so after 1.1 s the idle has taken over and the wait of 0.5 s is still
    // running.
    Seconds(1.1);
    EXPECT_EQ(Current(graphic), "idle") << "the idle is queued after the extra";
    // The total is now 1.6 s, past the 1 + 0.5 = 1.5 s at which the next extra is due.
    Seconds(0.5);
    EXPECT_EQ(Current(graphic), "wave") << "the next round after its duration and the wait";
    EXPECT_EQ(log.Count("Requested to play Clown1"), 2);
}

TEST_F(AmbientAnimationTest, ATouchTriggerWarnsWithoutAColliderAndPlaysAPairOnAPress) {
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::Object* bare = Rig("Lamp", skeleton);
    bare->SetActive(true);
    // The object is already active, so the trigger looks for its collider as soon as it is added,
    // and the warning is there without stepping a frame.
    bare->AddComponent<TouchAnimationTrigger>();
    EXPECT_TRUE(log.Contains("[TouchTrigger] Collider2D missing on object Lamp"));

    engine::Object* o = Rig("Plant", skeleton);
    o->SetActive(true);
    // The collider has to be added before the trigger, whose check runs when it is added.
    o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* t = o->AddComponent<TouchAnimationTrigger>();
    EXPECT_FALSE(log.Contains("missing on object Plant"));
    t->skeletonAnimation = skeleton;
    t->animationSoundPairs = {{"wave", AudioId::Clown1}, {"", AudioId::Clown2}};
    std::set<std::string> seen;
    // The pair is picked at random. If both are equally likely, the chance that 20 presses miss
    // one of them is 2 / 2^20, about one in 500,000.
    for (int i = 0; i < 20; ++i) {
        // Empties the track before each press; otherwise a wave from an earlier press would hide
        // that a pair without an animation plays none.
        skeleton->state().ClearTrack(0);
        t->OnPointerDown({});
        seen.insert(Current(skeleton));
        // A triggered animation plays once rather than looping. An empty track counts as not
        // looping, so this holds for both pairs.
        EXPECT_EQ(skeleton->state().GetCurrent(0) ? skeleton->state().GetCurrent(0)->loop() : false, false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"", "wave"})) << "a pair without an animation only sounds";
    // One sound for each press, whichever pair was picked.
    EXPECT_EQ(log.Count("Requested to play Clown"), 20);
    EXPECT_EQ(t->touches(), 20);
}

// The first call moves on from the first entry, so "idle", "wave", "cheer" shows wave, cheer, idle
// and then wave again. A list of one wraps to the same entry and must still log and play it.
TEST_F(AmbientAnimationTest, TheTelevisionShowsTheNextEntryAndOneEntryCyclesToItself) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> shown;
    };
    for (const Case& k : {Case{{"wave"}, {"wave", "wave", "wave"}}, Case{{"idle", "wave", "cheer"}, {"wave", "cheer", "idle", "wave"}}}) {
        engine::SkeletonAnimation* skeleton = nullptr;
        engine::Object* o = Rig("Television", skeleton);
        o->SetActive(true);
        auto* tv = o->AddComponent<CycleThroughSpineAnimationsController>();
        tv->skeletonAnimation = skeleton;
        tv->animationIds = k.ids;
        for (const std::string& expected : k.shown) {
            // With a single entry the expected line is the same at each step, so older lines must
            // go or they would satisfy the check.
            log.Clear();
            tv->NextState();
            EXPECT_EQ(Current(skeleton), expected);
            EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop());
            EXPECT_TRUE(log.Contains("[CycleThroughSpineAnimationsController::NextState] Setting state " + expected));
        }
        engine::Destroy(o);
        runtime.StepFrames(1);
    }
}

TEST_F(AmbientAnimationTest, TheJukeboxStartsAFrameLaterCyclesItsLoopsAndFallsSilentWhenLeft) {
    engine::Object* o = scene->CreateRoot("Jukebox");
    auto* jukebox = o->AddComponent<CycleThroughAudioLoopsController>();
    jukebox->audioLoops = {AudioId::MusicHouse01, AudioId::MusicHouse02, AudioId::MusicHouse03};
    // The loops are not started in the first frame but in the second, and the checks on either
    // side pin that delay.
    runtime.StepFrames(1);
    EXPECT_FALSE(service->component()->IsLooping(AudioId::MusicHouse01));
    runtime.StepFrames(1);
    EXPECT_TRUE(service->component()->IsLooping(AudioId::MusicHouse01));
    // Begins with the second loop because the first one is already playing.
    const std::vector<AudioId> order = {AudioId::MusicHouse02, AudioId::MusicHouse03, AudioId::MusicHouse01};
    for (AudioId next : order) {
        jukebox->NextState();
        // Looks at all three loops at each step: the new one must be on and the one before it off,
        // so two never play together.
        for (AudioId id : jukebox->audioLoops) EXPECT_EQ(service->component()->IsLooping(id), id == next);
    }
    // Leaving is tested by switching the object off; no call to the jukebox itself is needed to
    // silence it.
    o->SetActive(false);
    for (AudioId id : jukebox->audioLoops) EXPECT_FALSE(service->component()->IsLooping(id));
}

TEST_F(AmbientAnimationTest, TheShowerStopsWhenItStartsAndEachToggleTurnsItOverAgain) {
    engine::Object* o = scene->CreateRoot("Shower");
    o->SetActive(false);
    auto* particles = o->AddComponent<engine::ParticleSystem>();
    // The particles are playing before the object wakes, so the check below shows that the toggle
    // stopped them at its start.
    particles->Play();
    auto* toggle = o->AddComponent<ToggleParticleSystem>();
    o->SetActive(true);
    runtime.StepFrames(1);
    EXPECT_FALSE(particles->isPlaying());
    // The flag is true although the water has been stopped, and the first Toggle from this state
    // turns the water on.
    EXPECT_TRUE(toggle->active);
    for (bool on : {true, false, true}) {
        toggle->Toggle();
        EXPECT_EQ(particles->isPlaying(), on);
        EXPECT_EQ(toggle->DebugText(), on ? "water=on" : "water=off");
    }
}

// Waits are whole seconds from 5 to 9; the upper bound of 10 is excluded. Each wait is read from
// the component, and the sound is checked just before and just after it is due.
TEST_F(AmbientAnimationTest, BackgroundSoundsWaitFiveToNineSecondsWithFiveAndTen) {
    std::map<int, int> waits;
    // Sixty seeds with four rounds each give 240 waits, enough for all five values to turn up.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::SeedShared(seed);
        log.Clear();
        engine::Object* o = scene->CreateRoot("Outside");
        auto* audio = o->AddComponent<BackgroundAudio>();
        audio->backgroundSounds = {AudioId::Clown1, AudioId::Clown2, AudioId::Clown3};
        runtime.StepFrames(1);
        // Four rounds: each wait's line, then the sound that many seconds later.
        for (int round = 0; round < 4; ++round) {
            const int wait = audio->waiting();
            ASSERT_GE(wait, 5) << "seed " << seed;
            ASSERT_LE(wait, 9) << "seed " << seed;
            ++waits[wait];
            const int plays = audio->plays();
            // Stops a tenth of a second short of the end, where the sound must not have played
            // yet.
            Seconds(wait - 0.1);
            EXPECT_EQ(audio->plays(), plays) << "seed " << seed;
            Seconds(0.1);
            runtime.StepFrames(1);  // a frame late at each round: the next wait is timed from here
            EXPECT_EQ(audio->plays(), plays + 1) << "seed " << seed;
        }
        int waitLines = 0, indexLines = 0;
        for (const auto& line : log.Lines()) {
            // Finding the prefix at position 0 means the line starts with it. Both prefixes are 13
            // characters long, which is where the number is cut out.
            if (line.text.rfind("waitingtime: ", 0) == 0) {
                const int w = std::stoi(line.text.substr(13));
                EXPECT_TRUE(w >= 5 && w <= 9) << line.text;
                ++waitLines;
            }
            if (line.text.rfind("randomIndex: ", 0) == 0) {
                const int i = std::stoi(line.text.substr(13));
                // Three sounds are listed, so 0 to 2 are the valid indexes.
                EXPECT_TRUE(i >= 0 && i <= 2) << line.text;
                ++indexLines;
            }
        }
        // One wait begins at the start and another after each of the four sounds, while an index
        // is drawn only when a sound is played.
        EXPECT_EQ(waitLines, 5);  // the fifth wait has begun
        EXPECT_EQ(indexLines, 4);
        EXPECT_EQ(log.Count("Requested to play Clown"), 4);
        engine::Destroy(o);
        runtime.StepFrames(1);
    }
    EXPECT_EQ(waits.size(), 5u) << "every whole second from 5 to 9 comes up";
    EXPECT_EQ(waits.count(10), 0u);
}

// With no sounds the component goes on waiting round after round but must not draw an index, as
// there is nothing to choose from.
TEST_F(AmbientAnimationTest, AnEmptyListOfBackgroundSoundsPlaysNothing) {
    engine::Object* o = scene->CreateRoot("Quiet");
    auto* audio = o->AddComponent<BackgroundAudio>();
    Seconds(30);
    EXPECT_EQ(audio->plays(), 0);
    EXPECT_EQ(log.Count("randomIndex: "), 0);
    // No wait is longer than 9 s, so new ones begin by 9, 18 and 27 s at the latest, and 30 s
    // always hold at least three.
    EXPECT_GE(log.Count("waitingtime: "), 3);
}

TEST_F(AmbientAnimationTest, OverridesSwapTheRigsPicturesPerAtlasAndLeaveWhenDisabled) {
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::Object* o = Rig("Teddy", skeleton);
    auto* renderer = o->AddComponent<engine::SkeletonRenderer>();
    auto* overrides = o->AddComponent<SpineOverrideMaterials>();
    // The first atlas has a replacement for each of its pictures. The second has one original and
    // no replacement, so the two lists do not match.
    overrides->atlases = {{{"a.svg", "b.svg"}, {"a_pink.svg", "b_pink.svg"}}, {{"c.svg"}, {}}};
    o->SetActive(true);
    runtime.StepFrames(1);
    using Swaps = std::vector<std::pair<std::string, std::string>>;
    // Originals and replacements are paired by position. The atlas that does not match adds
    // nothing and is reported, without holding back the other one.
    EXPECT_EQ(renderer->pictureOverrides, (Swaps{{"a.svg", "a_pink.svg"}, {"b.svg", "b_pink.svg"}}));
    EXPECT_TRUE(log.Contains("[SpineOverrideMaterials::Apply] Teddy: 1 originals but 0 overrides"));
    overrides->SetEnabled(false);
    EXPECT_TRUE(renderer->pictureOverrides.empty());
    // Enabling it again brings the swaps back; they are checked after a frame has run.
    overrides->SetEnabled(true);
    runtime.StepFrames(1);
    EXPECT_EQ(renderer->pictureOverrides.size(), 2u);
}


// The height is added to the starting position and the scale multiplies the starting size. Halfway
// through the period both are at their far end, and after a full period both are back.
TEST_F(AmbientAnimationTest, BobRisesOrGrowsAndComesBackOnePeriodLater) {
    struct Case {
        const char* name;
        float height, scale;
        float y, size;  // half a period in: the far end
    };
    // Starting from y = 1, a height of 0.1 gives 1.1. The boat only rises and the button only
    // grows, which shows that each setting works without the other.
    const Case cases[] = {{"boat", 0.1f, 1.0f, 1.1f, 1.0f}, {"button", 0.0f, 1.07f, 1.0f, 1.07f}, {"both", 0.2f, 1.2f, 1.2f, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object* o = scene->CreateRoot(c.name);
        // A start away from zero shows that the bob moves relative to where the object was placed.
        o->transform.SetLocalPosition({0, 1, 0});
        auto* bob = o->AddComponent<Bob>();
        bob->height = c.height;
        bob->scale = c.scale;
        bob->period = 1.0f;
        // One frame for the component to start, so that the half periods below are counted from
        // its beginning.
        runtime.StepFrames(1);
        runtime.StepFrames(30);  // half a period
        EXPECT_NEAR(o->transform.localPosition().y, c.y, 0.01f);
        EXPECT_NEAR(o->transform.localScale().x, c.size, 0.01f);
        runtime.StepFrames(30);  // and back
        EXPECT_NEAR(o->transform.localPosition().y, 1.0f, 0.01f);
        EXPECT_NEAR(o->transform.localScale().x, 1.0f, 0.01f);
        engine::Destroy(o);
    }
}

}  // namespace
