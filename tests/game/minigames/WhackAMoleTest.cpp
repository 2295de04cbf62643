// Whack-a-mole on the real game, entered from the dentist's chair: the waves against the clock,
// the hits on germs and toothbrushes (also during a figure's wait in its hole, never twice), the
// end of the time with the frozen score, and the ways out of the end panel.
#include <cmath>
#include <functional>

#include "MiniGameFixture.h"
#include "engine/core/TreeDump.h"
#include "engine/ui/Image.h"
#include "game/minigames/whackamole/Mole.h"
#include "game/minigames/whackamole/WhackAMole.h"

namespace {

constexpr const char* MONSTER_HIT = "[AudioServiceComponent] Requested to play GamesWhackAMoleMonsterHit";
constexpr const char* CLICK = "[AudioServiceComponent] Requested to play UIButtonClickedStandard";

struct WhackAMoleFixture : MiniGameFixture {
    // Into the game from the dentist's chair; the game starts as its scene does.
    void EnterWhackAMole() {
        EnterHouse();
        ASSERT_FALSE(HasFatalFailure());
        ZoomIntoDentist();
        ASSERT_FALSE(HasFatalFailure());
        TapCollider(ENTRANCE);
        ASSERT_TRUE(WaitForScene(SceneNames::GAME_WHACK_A_MOLE));
    }
    WhackAMole& game() { return *engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE)->GetComponent<WhackAMole>(); }
    engine::Label& scoreLabel() { return *game().scoreText.Get(); }
    // Frames until `done` holds (false when it does not within `seconds`).
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n && !done(); ++i) runtime->StepFrames(1);
        return done();
    }
    // The first figure in scene order that is of kind `good`, in `state` and touchable.
    Mole* Figure(bool good, Mole::State state) {
        for (Mole* m : game().moles)
            if (m->good == good && m->state == state && m->touchable()) return m;
        return nullptr;
    }
    // A finger on the figure's collider, as a child taps it, through the game's camera.
    void TapFigure(const Mole& mole) {
        engine::Vec2 p = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3(mole.object()->GetComponent<engine::Collider2D>()->bounds().center()));
        input->InjectTouchDown(2, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(2, p);
        runtime->StepFrames(1);
    }
};

// The wave size the clock calls for: 1 + 5 d rounded, halves to even, between its thresholds.
int WaveSizeAt(float seconds) {
    struct Band { float from; int size; };
    const Band bands[] = {{0, 1}, {2.3f, 2}, {6.9f, 3}, {11.5f, 4}, {16.1f, 5}, {20.7f, 6}};
    int size = 1;
    for (const Band& b : bands)
        if (seconds >= b.from) size = b.size;
    return size;
}

}  // namespace

TEST_F(WhackAMoleFixture, FiguresPerWaveAndTheirTimesFollowTheClock) {
    EnterWhackAMole();
    ASSERT_FALSE(HasFatalFailure());
    struct Case { float clock; int figures; float riseAndSink; float standing; };
    // Exact halves go to the even neighbour: 1.5 -> 2 at 2.3 s, 2.5 -> 2, 3.5 -> 4, 4.5 -> 4, 5.5 -> 6 at 20.7 s.
    const Case cases[] = {{0, 1, 0.75f, 2.0f},     {2.2f, 1, 0, 0},  {2.4f, 2, 0, 0},   {6.8f, 2, 0, 0},  {7.0f, 3, 0, 0},
                          {11.4f, 3, 0, 0},        {11.6f, 4, 0, 0}, {16.0f, 4, 0, 0},  {16.2f, 5, 0, 0}, {20.6f, 5, 0, 0},
                          {20.8f, 6, 0, 0},        {23, 6, 0.30f, 0.5f}, {30, 6, 0.30f, 0.5f}};
    WhackAMole& g = game();
    const float running = g.timeElapsed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        g.timeElapsed = c.clock;
        EXPECT_EQ(g.GetMoleCount(), c.figures);
        if (c.riseAndSink > 0) {
            EXPECT_NEAR(g.GetMoleShowHideDuration(), c.riseAndSink, 1e-5);
            EXPECT_NEAR(g.GetMoleWaitDuration(), c.standing, 1e-5);
        }
    }
    g.timeElapsed = running;
}

TEST_F(WhackAMoleFixture, WavesGrowWithTheClockAndEachWaitsUntilTheLastHasSunk) {
    EnterWhackAMole();
    ASSERT_FALSE(HasFatalFailure());
    WhackAMole& g = game();
    ASSERT_EQ(g.wave(), 1);
    EXPECT_EQ(g.molesUp, 1) << "the first wave has one figure";
    struct Wave { float clock; int size; };
    std::vector<Wave> waves{{g.timeElapsed, g.molesUp}};
    bool sunkBeforeEachWave = true, statesInTheTree = false;
    while (!g.finished()) {
        const int before = g.wave();
        runtime->StepFrames(1);
        if (g.wave() == before) continue;
        waves.push_back({g.timeElapsed, g.molesUp});
        // Every figure not in the new wave is back in its hole.
        for (Mole* m : g.moles)
            if (m->state != Mole::State::Waiting && (m->state != Mole::State::Hidden || m->object()->transform.localPosition().y != m->hidePosition.y))
                sunkBeforeEachWave = false;
        if (!statesInTheTree) {
            const std::string tree = engine::DumpTree(runtime->scenes());
            statesInTheTree = tree.find("Mole_") != std::string::npos && tree.find("state=Waiting touchable=True") != std::string::npos &&
                              tree.find("state=Hidden touchable=False") != std::string::npos;
        }
    }
    EXPECT_TRUE(sunkBeforeEachWave);
    EXPECT_TRUE(statesInTheTree) << "dump-tree tells each figure's state and whether it can be touched";
    bool sawTwo = false, sawSix = false;
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.clock);
        EXPECT_EQ(w.size, WaveSizeAt(w.clock));
        sawTwo = sawTwo || w.size == 2;
        sawSix = sawSix || w.size == 6;
    }
    EXPECT_TRUE(sawTwo);
    EXPECT_TRUE(sawSix);
    EXPECT_GE(waves.size(), 8u);
}

TEST_F(WhackAMoleFixture, AToothbrushHitAtScoreZeroOrOneLeavesZeroAndFlashesTheScore) {
    EnterWhackAMole();
    ASSERT_FALSE(HasFatalFailure());
    Seconds(1.2);  // the curtain has opened
    const engine::Color resting = scoreLabel().color;
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        Mole* brush = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (brush = Figure(true, Mole::State::Up)) != nullptr; }, 25));
        game().score = start;
        log.Clear();
        TapFigure(*brush);
        EXPECT_EQ(game().score, 0);
        EXPECT_EQ(scoreLabel().text, "0");
        EXPECT_EQ(log.Count(MONSTER_HIT), 0) << "a toothbrush makes no sound";
        EXPECT_NE(brush->state, Mole::State::Up);
        EXPECT_FALSE(brush->touchable());
        EXPECT_GT(scoreLabel().color.r, 0.9f);
        EXPECT_LT(scoreLabel().color.g, resting.g) << "red at first";
        Seconds(1.05);
        EXPECT_NEAR(scoreLabel().color.g, resting.g, 1e-3) << "back to its own colour";
        EXPECT_NEAR(scoreLabel().object()->transform.localEulerAngles().z, 0, 1e-3) << "the shake ends where it started";
    }
}

TEST_F(WhackAMoleFixture, AGermHitDuringItsWaitInTheHoleCountsAndCannotBeHitTwice) {
    EnterWhackAMole();
    ASSERT_FALSE(HasFatalFailure());
    Seconds(1.2);
    Mole* germ = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (germ = Figure(false, Mole::State::Waiting)) != nullptr; }, 25));
    EXPECT_EQ(germ->object()->transform.localPosition().y, germ->hidePosition.y) << "still down in its hole";
    const int score = game().score;
    const int wave = game().wave();
    log.Clear();
    TapFigure(*germ);
    EXPECT_EQ(game().score, score + 1);
    EXPECT_EQ(scoreLabel().text, std::to_string(score + 1));
    EXPECT_EQ(log.Count(MONSTER_HIT), 1);
    EXPECT_EQ(germ->state, Mole::State::Hit);
    EXPECT_FALSE(germ->touchable());
    TapFigure(*germ);
    TapFigure(*germ);
    EXPECT_EQ(game().score, score + 1) << "its collider stays off";
    EXPECT_EQ(log.Count(MONSTER_HIT), 1);
    // It stays untouchable until a later wave chooses it again.
    EXPECT_TRUE(StepUntil([&] { return game().wave() > wave || germ->touchable(); }, 10));
    if (germ->touchable()) {
        EXPECT_GT(game().wave(), wave);
    }
    Seconds(0.4);
    EXPECT_EQ(scoreLabel().object()->transform.localScale().x, 1.0f) << "the score's punch ends at its size";
}

TEST_F(WhackAMoleFixture, TheEndPanelKeepsTheScoreOfTheMomentTheTimeRanOut) {
    EnterWhackAMole();
    ASSERT_FALSE(HasFatalFailure());
    // Whether a figure is still out when the time runs out depends on the draws: the child plays
    // again (replay) until one is.
    Mole* late = nullptr;
    int scoreAtEnd = -1;
    for (int game_ = 0; game_ < 6 && !late; ++game_) {
        SCOPED_TRACE(game_);
        if (game_ > 0) {
            engine::Ref<WhackAMole> played(&game());
            Tap("WhackReplayButton");
            ASSERT_TRUE(StepUntil([&] { return !played && engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE); }, 3));
            runtime->StepFrames(1);
        }
        Seconds(1.2);
        WhackAMole& g = game();
        // A few germs, as a child hits them.
        for (int hits = 0; hits < 4; ++hits) {
            Mole* germ = nullptr;
            ASSERT_TRUE(StepUntil([&] { return (germ = Figure(false, Mole::State::Up)) != nullptr; }, 10));
            TapFigure(*germ);
        }
        engine::Object* panel = runtime->scenes().GetScene(SceneNames::GAME_WHACK_A_MOLE)->Find("WhackEndPanel");
        EXPECT_FALSE(panel->activeSelf());
        float clockAtEnd = 0;
        while (!g.finished()) {
            runtime->StepFrames(1);
            scoreAtEnd = g.score;
            clockAtEnd = g.timeElapsed;
        }
        EXPECT_GT(clockAtEnd, WhackAMole::GameTimeInSeconds) << "strictly past 30 s";
        EXPECT_LT(clockAtEnd, WhackAMole::GameTimeInSeconds + 1 / 60.0f) << "in the first frame past it";
        EXPECT_EQ(g.timerImage->fillAmount, 1.0f);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_TRUE(g.confetti->activeInHierarchy());
        EXPECT_TRUE(log.Contains("[AudioServiceComponent] Requested to play KidsCheer"));
        EXPECT_TRUE(log.Contains("[WhackAMole::FinishGame] Time is up with score=" + std::to_string(scoreAtEnd)));
        EXPECT_EQ(g.gameEndScoreText->text, std::to_string(scoreAtEnd));
        for (Mole* m : g.moles)
            if (m->touchable() && !m->good) late = m;  // a germ: its hit shows in the score
        if (!late) Seconds(2.5);  // the last figures sink before the replay
    }
    // A figure of the last wave can still be hit: only the running label changes, and no wave
    // follows.
    ASSERT_NE(late, nullptr) << "in six games a figure was out when the time ran out";
    WhackAMole& g = game();
    const int wave = g.wave();
    TapFigure(*late);
    EXPECT_NE(g.score, scoreAtEnd);
    EXPECT_EQ(scoreLabel().text, std::to_string(g.score));
    EXPECT_EQ(g.gameEndScoreText->text, std::to_string(scoreAtEnd));
    Seconds(3);
    EXPECT_EQ(g.wave(), wave);
    EXPECT_EQ(g.molesUp, 0);
}

TEST_F(WhackAMoleFixture, TheEndPanelsButtonsPlayAgainBehindTheCurtainOrGoStraightHome) {
    enum class Button { Replay, House };
    for (Button button : {Button::Replay, Button::House}) {
        SCOPED_TRACE(button == Button::Replay ? "replay" : "house");
        EnterWhackAMole();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([&] { return game().finished(); }, 31));
        Seconds(0.6);  // the panel has popped up
        engine::Ref<WhackAMole> played(&game());
        Counter shows;
        Count(EventId::UI_TRANSITION_SHOW, shows);
        log.Clear();
        if (button == Button::Replay) {
            Tap("WhackReplayButton");
            EXPECT_EQ(log.Count(CLICK), 1);
            EXPECT_EQ(shows.count, 1);
            ASSERT_TRUE(StepUntil([&] { return !played && engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE); }, 3));
            Seconds(0.1);
            EXPECT_FALSE(game().finished());
            EXPECT_EQ(game().score, 0);
            EXPECT_EQ(game().wave(), 1);
            EXPECT_EQ(uiState().BackButtonActionIds(), std::vector<std::string>{MiniGameMediator::BACK_BUTTON_ACTION_ID});
            EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
            Seconds(1.2);
            Tap("MiniGameBackButton");
        } else {
            // The direct way: no click, no curtain; the house is there within its load frames.
            Tap("WhackHouseButton");
            EXPECT_EQ(log.Count(CLICK), 0);
            EXPECT_EQ(shows.count, 0);
            runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
            EXPECT_TRUE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
            EXPECT_FALSE(runtime->scenes().IsLoaded(SceneNames::GAME_WHACK_A_MOLE));
            EXPECT_FALSE(played);
            EXPECT_EQ(shows.count, 0);
        }
        ASSERT_TRUE(WaitForScene(SceneNames::HOUSE));
        Seconds(1.5);
        Tap("HomeButton");
        for (int i = 0; i < 200 && runtime->scenes().IsLoaded(SceneNames::HOUSE); ++i) runtime->StepFrames(1);
        ASSERT_FALSE(runtime->scenes().IsLoaded(SceneNames::HOUSE));
        Seconds(1.2);
    }
}
