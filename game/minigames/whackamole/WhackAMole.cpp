/*
 * Runs the game on two tracks that start together: a routine that counts the clock, and a chain of
 * waves. PlayNextRound draws a wave sized by the difficulty, ShowMole raises each figure, HideMole
 * sinks it and OnMoleHide counts it off; the last one down starts the next wave while time
 * remains. A hit cuts the figure's show short and joins the same path at HideMole. The tracks meet
 * in timeElapsed, which sets the difficulty and decides whether another wave may start. The
 * animations list runs parallel to moles, so an index in one is valid in the other.
 */
#include "game/minigames/whackamole/WhackAMole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioService.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "game/minigames/whackamole/Mole.h"
#include "mvc/Context.h"

namespace {

// The game clock counts whole microseconds, so 30 s end after exactly the frames that pass them.
constexpr int64_t GAME_TIME_MICROS = static_cast<int64_t>(WhackAMole::GameTimeInSeconds) * 1000000;

// A hit: the figure's punch.
constexpr engine::Vec3 HIT_PUNCH{0.3f, 0.3f, 0.3f};
constexpr float HIT_PUNCH_DURATION = 0.3f;
constexpr int HIT_PUNCH_VIBRATO = 10;
constexpr float HIT_PUNCH_ELASTICITY = 1;
// A hit toothbrush: the label's shake and red flash.
constexpr float SHAKE_DURATION = 0.5f;
constexpr float SHAKE_STRENGTH = 90;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90;
constexpr engine::Color FLASH_COLOUR{1, 0, 0, 1};
constexpr float FLASH_DURATION = 1;
// A hit monster: the label's punch.
constexpr engine::Vec3 LABEL_PUNCH{1, 1, 1};
constexpr float LABEL_PUNCH_DURATION = 0.3f;
constexpr int LABEL_PUNCH_VIBRATO = 5;
constexpr float LABEL_PUNCH_ELASTICITY = 0.5f;

void Play(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(id);
}

}  // namespace

// --- the waves

float WhackAMole::GetDifficulty() const { return std::clamp(timeElapsed / GameTimeMaxDifficulty, 0.0f, 1.0f); }

int WhackAMole::GetMoleCount() const {
    // nearbyint rounds exact halves to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(1 + (NumberOfColumns - 1) * GetDifficulty()));
}

// Falls from 0.75 s to 0.3 s as the difficulty goes from 0 to 1. ShowMole and HideMole each ask
// for it when they run, so a figure may sink faster than it rose.
float WhackAMole::GetMoleShowHideDuration() const { return 0.75f - 0.45f * GetDifficulty(); }

float WhackAMole::GetMoleWaitDuration() const { return 2.0f - 1.5f * GetDifficulty(); }

// The result is empty only for a column with no figure of either kind. GetMolesToShow passes only
// columns that hold one, and depends on that when it indexes the result.
std::vector<Mole*> WhackAMole::FiguresOf(int column, bool good) {
    std::vector<Mole*> wanted, others;
    for (Mole* m : moles) {
        if (m->column != column) continue;
        (m->good == good ? wanted : others).push_back(m);
    }
    // insert is reached only when the wanted kind is missing, and its second is true only for a
    // new pair, so a column that is drawn again stays quiet in the log.
    if (wanted.empty() && _reportedMissing.insert({column, good}).second)
        engine::Log::Error("[WhackAMole::GetMolesToShow] {0}: column {1} has no {2}: drawing a {3} instead", layoutFile, column,
                           good ? "toothbrush" : "monster", good ? "monster" : "toothbrush");
    return wanted.empty() ? others : wanted;
}

std::vector<Mole*> WhackAMole::GetMolesToShow() {
    const int count = GetMoleCount();
    // The columns that hold a figure at all: a column left empty by its layout is never drawn.
    std::vector<int> freeColumns;
    for (int c = 0; c < NumberOfColumns; ++c)
        if (std::any_of(moles.begin(), moles.end(), [c](const Mole* m) { return m->column == c; })) freeColumns.push_back(c);
    engine::Random& random = engine::Random::Shared();
    // With a limit of 50, the 50 values from 1 to 50 out of 99 ask for a toothbrush, a little over
    // half of the waves.
    const int draw = random.Range(1, 100);  // 1 to 99, one draw for the whole wave
    std::vector<Mole*> wave;
    for (int i = 0; i < count && !freeColumns.empty(); ++i) {
        const int k = random.Range(0, static_cast<int>(freeColumns.size()));
        const int column = freeColumns[static_cast<size_t>(k)];
        // Taking the column out of the list keeps the wave's figures in different columns. The
        // loop also ends when the list runs out, so a layout with figures in 4 columns never gives
        // more than 4, even at full difficulty.
        freeColumns.erase(freeColumns.begin() + k);
        // Only the first figure can be asked for as a toothbrush; later ones ask for a monster and
        // get a toothbrush only where the column has no monster.
        const std::vector<Mole*> figures = FiguresOf(column, i == 0 && draw <= GoodMolePercentProbability);
        Mole* mole = figures[static_cast<size_t>(random.Range(0, static_cast<int>(figures.size())))];
        // The collider goes on here, before the random delay and the rise in ShowMole, so a figure
        // takes touches while it is still Waiting.
        mole->SetEnabled(true);
        mole->state = Mole::State::Waiting;
        wave.push_back(mole);
    }
    return wave;
}

void WhackAMole::PlayNextRound() {
    ++_wave;
    // The count starts afresh and rises by one per figure shown. It must match the number of
    // figures that will reach OnMoleHide, since that is what starts the next wave.
    molesUp = 0;
    const std::vector<Mole*> wave = GetMolesToShow();
    std::string names;
    for (Mole* mole : wave) {
        ShowMole(*mole);
        ++molesUp;
        names += (names.empty() ? "" : ", ") + mole->object()->name;
    }
    engine::Log::Info("[WhackAMole::PlayNextRound] Wave {0} of {1} at clock={2:F2}: {3}", _wave, molesUp, timeElapsed, names);
}

void WhackAMole::ShowMole(Mole& mole) {
    if (mole.good) Play(AudioId::GamesWhackAMoleToothbrushAppears);
    engine::Ref<WhackAMole> self(this);
    engine::Ref<Mole> figure(&mole);
    engine::Sequence show = engine::Tweens::CreateSequence();
    show.SetTarget(&mole);
    // A separate delay of up to a second for each figure keeps a wave from rising in step.
    show.AppendInterval(engine::Random::Shared().Range(0.0f, 1.0f));
    show.AppendCallback([figure] {
        if (figure) figure->state = Mole::State::Rising;
    });
    show.Append(engine::Tweens::LocalMove(mole.object(), mole.showPosition, GetMoleShowHideDuration()));
    show.AppendCallback([figure] {
        if (figure) figure->state = Mole::State::Up;
    });
    show.AppendInterval(GetMoleWaitDuration());
    // The sequence ends by sinking the figure itself. The refs are tested first, so the callback
    // does nothing once the game or the figure is gone.
    show.AppendCallback([self, figure] {
        if (self && figure) self->HideMole(*figure);
    });
    // The sequence is kept so that OnMoleWhack can stop it.
    if (engine::Tween* slot = AnimationOf(mole)) *slot = show;
}

void WhackAMole::HideMole(Mole& mole) {
    // Off before the sinking starts: a hit on the way down would start a second HideMole and count
    // the figure off twice.
    mole.SetEnabled(false);
    mole.state = Mole::State::Sinking;
    engine::Ref<WhackAMole> self(this);
    engine::Ref<Mole> figure(&mole);
    engine::Tweens::LocalMove(mole.object(), mole.hidePosition, GetMoleShowHideDuration()).OnComplete([self, figure] {
        if (!self || !figure) return;
        figure->state = Mole::State::Hidden;
        self->OnMoleHide(*figure);
    });
}

void WhackAMole::OnMoleHide(Mole&) {
    // before is the count ahead of the decrement, so 1 means the last figure of the wave. A wave
    // of three goes 3, 2, 1 and only the third call starts the next one. Once the clock reaches 30
    // s the chain ends here.
    const int before = molesUp--;
    if (before == 1 && timeElapsed < GameTimeInSeconds) PlayNextRound();
}

// --- hits

void WhackAMole::OnMoleWhack(Mole& mole) {
    mole.SetEnabled(false);
    // Stopped without completing, so the show's closing callback does not run HideMole as well;
    // the hit sequence below calls it after the punch. Either way a figure is counted off once.
    if (engine::Tween* slot = AnimationOf(mole)) slot->Kill(false);
    mole.state = Mole::State::Hit;
    engine::Ref<WhackAMole> self(this);
    engine::Ref<Mole> figure(&mole);
    engine::Sequence hit = engine::Tweens::CreateSequence();
    hit.SetTarget(&mole);
    hit.Append(engine::Tweens::PunchScale(mole.object(), HIT_PUNCH, HIT_PUNCH_DURATION, HIT_PUNCH_VIBRATO, HIT_PUNCH_ELASTICITY));
    hit.AppendCallback([self, figure] {
        if (self && figure) self->HideMole(*figure);
    });

    engine::Label* label = scoreText.Get();
    if (mole.good) {
        // A score of 5 becomes 3, and a score of 1 becomes 0 rather than -1.
        score = std::max(0, score - 2);
        ShowScore();
        if (!label) return;
        // A shake or flash still running is finished first: each starts from the label's rest,
        // so hits in quick succession never leave it turned or red.
        _scoreShake.Kill(true);
        _scoreShake = engine::Tweens::ShakeRotation(label->object(), SHAKE_DURATION, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true);
        // The tint needs no finishing: the next line sets the colour outright, and the new tint
        // runs to the colour saved in Start, wherever the old one stopped.
        _scoreTint.Kill();
        label->color = FLASH_COLOUR;
        _scoreTint = engine::Tweens::Tint(label, _scoreColour, FLASH_DURATION);
    } else {
        Play(AudioId::GamesWhackAMoleMonsterHit);
        ++score;
        ShowScore();
        if (!label) return;
        // Completing the running punch first lets the next one start from the label's normal size;
        // otherwise quick hits would build on a stretched label.
        _scorePunch.Kill(true);
        engine::Ref<engine::Label> labelRef(label);
        _scorePunch = engine::Tweens::PunchScale(label->object(), LABEL_PUNCH, LABEL_PUNCH_DURATION, LABEL_PUNCH_VIBRATO, LABEL_PUNCH_ELASTICITY)
                          .OnComplete([labelRef] {
                              // Sets the exact unit scale at the end, so the label's resting scale
                              // is taken to be 1.
                              if (labelRef) labelRef->object()->transform.SetLocalScale({1, 1, 1});
                          });
    }
}

// --- the clock and the end

void WhackAMole::Update(float dt) { _frameMicros += std::llround(static_cast<double>(dt) * 1e6); }

engine::Routine WhackAMole::GameClock() {
    // The test is "not yet past", so landing exactly on the limit takes one more frame: 1500
    // frames of 0.02 s make 30,000,000 microseconds, and the game ends with the 1501st.
    while (_clockMicros <= GAME_TIME_MICROS) {
        co_await engine::EndOfFrame();
        _clockMicros += _frameMicros;
        // Cleared once added, so that no frame's time is counted twice.
        _frameMicros = 0;
        timeElapsed = static_cast<float>(static_cast<double>(_clockMicros) / 1e6);
        if (engine::Image* timer = timerImage.Get()) timer->fillAmount = std::clamp(timeElapsed / GameTimeInSeconds, 0.0f, 1.0f);
    }
    FinishGame();
}

void WhackAMole::FinishGame() {
    // A second call changes nothing, so the cheer and the log line come once per game.
    if (_finished) return;
    _finished = true;
    engine::Log::Info("[WhackAMole::FinishGame] Time is up with score={0}", score);
    if (engine::Label* end = gameEndScoreText.Get()) end->SetText(std::to_string(score));
    if (engine::Object* panel = gameEndObject.Get()) panel->SetActive(true);
    if (engine::Object* c = confetti.Get()) c->SetActive(true);
    Play(AudioId::KidsCheer);
}

void WhackAMole::OnBack() {
    // A house that cannot be loaded gets the flow's one answer: the game stays.
    if (SceneFlow* flow = mvc::FindInContext<SceneFlow>()) flow->Replace(SceneNames::GAME_WHACK_A_MOLE, SceneNames::HOUSE);
}

void WhackAMole::Start() {
    moles.clear();
    if (engine::Object* parent = molesParent.Get()) moles = parent->GetComponentsInChildren<Mole>(true);
    for (Mole* mole : moles) {
        mole->OnWhack.Connect([self = engine::Ref<WhackAMole>(this)](Mole& m) {
            if (self) self->OnMoleWhack(m);
        }).Release();
        mole->SetEnabled(false);
        mole->state = Mole::State::Hidden;
    }
    // One empty slot per figure, made before the first wave because AnimationOf indexes this list
    // by the figure's place in moles. Changing moles later without this list would break that
    // match.
    animations.assign(moles.size(), engine::Tween{});
    // The end panel may come active from the scene (its pictures made with the scene's loading).
    if (engine::Object* panel = gameEndObject.Get()) panel->SetActive(false);
    // Read before any hit can turn the label red, since each flash fades back to this colour.
    if (engine::Label* label = scoreText.Get()) _scoreColour = label->color;
    ShowScore();
    StartRoutine(GameClock());
    PlayNextRound();
}

engine::Tween* WhackAMole::AnimationOf(const Mole& mole) {
    auto it = std::find(moles.begin(), moles.end(), &mole);
    return it == moles.end() ? nullptr : &animations[static_cast<size_t>(it - moles.begin())];
}

void WhackAMole::ShowScore() {
    if (engine::Label* label = scoreText.Get()) label->SetText(std::to_string(score));
}

std::string WhackAMole::DebugText() const {
    // snprintf cuts a longer line to fit the buffer and still ends it with a null.
    char text[160];
    std::snprintf(text, sizeof text, "clock=%.2f score=%d difficulty=%.2f wave=%d molesUp=%d %s", timeElapsed, score, GetDifficulty(), _wave,
                  molesUp, _finished ? "finished" : "running");
    return text;
}
