#pragma once
// WhackAMole: a 30-second tapping game. Figures rise from six columns of holes in waves that
// grow and quicken with the clock: a hit germ monster scores one point, a hit toothbrush costs
// two (never below zero). When the time is up the end panel shows the score with confetti and
// cheering. The way back to the house is the mini-game frame's; OnBack() is the direct one.
//
// Section index: constants, scene data, state, the waves, hits, the clock, the end.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine
class Mole;

class WhackAMole : public engine::Component {
public:
    // --- constants
    static constexpr int NumberOfColumns = 6;
    // Chance in percent, in the single draw of a wave, that the wave leads with a toothbrush.
    static constexpr int GoodMolePercentProbability = 50;
    static constexpr float GameTimeInSeconds = 30;
    // Seconds after which the difficulty stays at its maximum.
    static constexpr float GameTimeMaxDifficulty = 23;

    // --- scene data
    engine::Ref<engine::Object> molesParent;  // holds every figure
    engine::Ref<engine::Label> scoreText;     // the running score
    engine::Ref<engine::Object> gameEndObject;  // the end panel
    engine::Ref<engine::Label> gameEndScoreText;
    engine::Ref<engine::Object> confetti;
    engine::Ref<engine::Image> timerImage;  // fill 0..1: the share of the game time used
    // The layout the figures came from, named in the log line of a column that lacks a kind.
    std::string layoutFile;

    // --- state
    float timeElapsed = 0;  // seconds of play
    int score = 0;          // never below 0
    int molesUp = 0;        // figures of the current wave that have not finished hiding
    std::vector<Mole*> moles;  // every figure under molesParent, in scene order
    std::vector<engine::Tween> animations;  // each figure's running show sequence
    bool finished() const { return _finished; }
    // Waves played so far (the current one is the last).
    int wave() const { return _wave; }

    // --- the waves
    // timeElapsed / GameTimeMaxDifficulty in 0..1.
    float GetDifficulty() const;
    // Figures per wave: 1 + 5 d to the nearest integer, halves to the even one.
    int GetMoleCount() const;
    float GetMoleShowHideDuration() const;  // 0.75 - 0.45 d seconds
    float GetMoleWaitDuration() const;      // 2.0 - 1.5 d seconds
    // The figures of the next wave, each in its own column, their colliders on.
    std::vector<Mole*> GetMolesToShow();
    void PlayNextRound();
    void ShowMole(Mole& mole);
    void HideMole(Mole& mole);
    void OnMoleHide(Mole& mole);

    // --- hits
    void OnMoleWhack(Mole& mole);

    // --- the end
    void FinishGame();
    // The direct return to the house: no curtain, no click.
    void OnBack();

    void Start() override;
    // Counts the frame's time for the clock, which adds it at the end of the frame.
    void Update(float dt) override;
    const char* TypeName() const override { return "WhackAMole"; }
    std::string DebugText() const override;

private:
    // The slot of `mole` in `animations`, or null for a figure not in `moles`.
    engine::Tween* AnimationOf(const Mole& mole);
    // The figures of `column` whose `good` is `good`, or of the other kind when the column has
    // none of those (logged once per column and kind).
    std::vector<Mole*> FiguresOf(int column, bool good);
    void ShowScore();
    engine::Routine GameClock();

    int64_t _clockMicros = 0;
    int64_t _frameMicros = 0;  // this frame's time, added to the clock at its end
    bool _finished = false;
    int _wave = 0;
    engine::Color _scoreColour = engine::Color::White();
    engine::Tween _scoreShake, _scoreTint, _scorePunch;
    std::set<std::pair<int, bool>> _reportedMissing;
};
