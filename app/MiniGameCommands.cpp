/*
 * Plays one hit of the whack-a-mole game from a script: it waits, frame by frame, until a figure
 * of the wanted kind stands up, taps it through the input system and checks that the figure took
 * the hit. Failures come back as a message, success as an empty string with a log line.
 */
#include "app/MiniGameCommands.h"

#include <string>

#include "app/Driver.h"
#include "app/InputCommands.h"
#include "app/Script.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SceneNames.h"
#include "game/minigames/whackamole/Mole.h"
#include "game/minigames/whackamole/WhackAMole.h"

namespace app {

namespace {

constexpr double DEFAULT_WAIT_SECONDS = 5;

// Looks the game up afresh on each call and gives null when the scene's root or its component is
// missing, so no pointer has to be kept across frames.
WhackAMole* Game() {
    engine::Object* root = engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE);
    return root ? root->GetComponent<WhackAMole>() : nullptr;
}

// A figure of the kind standing up and touchable, the first in scene order.
Mole* StandingFigure(WhackAMole& game, bool good) {
    for (Mole* mole : game.moles)
        if (mole->good == good && mole->state == Mole::State::Up && mole->touchable()) return mole;
    return nullptr;
}

std::string Whack(Driver& d, const ScriptLine& l) {
    const std::string& kind = l.args[0];
    if (kind != "germ" && kind != "toothbrush") return "whack needs 'germ' or 'toothbrush'; got '" + kind + "'";
    double seconds = DEFAULT_WAIT_SECONDS;
    if (l.args.size() > 1) {
        try {
            seconds = std::stod(l.args[1]);
        } catch (const std::exception&) {
            // Text that is no number becomes -1, so the range check below reports it like any
            // other bad value.
            seconds = -1;
        }
        // Written as a negated range so that NaN, which stod accepts as "nan", fails as well.
        if (!(seconds >= 0 && seconds <= Script::MAX_SECONDS)) return "whack: bad seconds '" + l.args[1] + "'";
    }
    WhackAMole* game = Game();
    if (!game) return "whack needs the whack-a-mole scene";
    const bool good = kind == "toothbrush";
    Mole* figure = nullptr;
    // Looks for a figure before testing the limit, so a wait of 0 still finds one already up. With
    // a limit of 3 it looks four times and steps three frames.
    for (int frame = 0, limit = d.FramesFor(seconds); !(figure = StandingFigure(*game, good)); ++frame) {
        if (frame >= limit || d.quitRequested()) return "whack: no " + kind + " stood up within " + std::to_string(seconds) + " s";
        d.StepFrames(1);
        // The scene may have changed during the frame, so the game is found again before its
        // figures are read.
        if (!(game = Game())) return "whack: the game went away";
    }
    engine::Camera* camera = engine::Camera::Main();
    auto* collider = figure->object()->GetComponent<engine::Collider2D>();
    if (!camera || !collider) return "whack: no camera or collider for '" + figure->object()->name + "'";
    const std::string name = figure->object()->name;
    // Taken before the tap, which steps two frames, so the log can show the score on both sides of
    // it.
    const int before = game->score;
    if (auto e = Tap(d, camera->WorldToScreenPoint(engine::Vec3(collider->bounds().center()))); !e.empty()) return e;
    // Sinking counts too, since the figure may have moved on from Hit during the frames the tap
    // steps.
    if (figure->state != Mole::State::Hit && figure->state != Mole::State::Sinking) return "whack: the tap on '" + name + "' was no hit";
    engine::Log::Info("[Driver::Whack] Hit {0} ({1}) at clock={2:F2}: score {3} -> {4}", name, kind, game->timeElapsed, before, game->score);
    return {};
}

}  // namespace

void RegisterMiniGameCommands() { Script::RegisterCommand("whack", 1, 2, Whack); }

}  // namespace app
