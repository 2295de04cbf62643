// The draw of a wave when the scene's figures break the rule that every column holds at least
// one toothbrush and one monster: the draw takes the column's other kind, the layout error is
// logged once per column and kind, and the waves go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/minigames/whackamole/Mole.h"
#include "game/minigames/whackamole/WhackAMole.h"

namespace {

struct Column { int column; int toothbrushes; int monsters; };

struct WhackAMoleDrawTest : ::testing::Test {
    engine::LogCapture log;
    engine::Runtime runtime;
    WhackAMole* game = nullptr;

    // A game whose figures are `columns` (the rest of the six columns hold none).
    void Build(std::initializer_list<Column> columns) {
        engine::Random::SeedShared(7);
        engine::Scene* scene = runtime.scenes().CreateScene("WhackAMole");
        engine::Object* root = scene->CreateRoot("WhackAMole");
        engine::Object* moles = root->CreateChild("Moles");
        for (const Column& c : columns)
            for (int n = 0; n < c.toothbrushes + c.monsters; ++n) {
                engine::Object* o = moles->CreateChild("Mole_" + std::to_string(c.column) + "_" + std::to_string(n));
                o->AddComponent<engine::BoxCollider2D>();
                auto* mole = o->AddComponent<Mole>();
                mole->column = c.column;
                mole->good = n < c.toothbrushes;
                mole->showPosition = {0, 1, 0};
                mole->hidePosition = {0, -1, 0};
            }
        game = root->AddComponent<WhackAMole>();
        game->molesParent = moles;
        game->layoutFile = "data/scenes/WhackAMole.json";
    }
};

}  // namespace

TEST_F(WhackAMoleDrawTest, AColumnWithoutAKindDrawsTheOtherAndTheLayoutErrorIsLoggedOnce) {
    struct Case { const char* what; std::initializer_list<Column> columns; const char* missing; };
    const Case cases[] = {
        {"no toothbrush in column 0", {{0, 0, 2}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}},
         "data/scenes/WhackAMole.json: column 0 has no toothbrush: drawing a monster instead"},
        {"no monster in column 3", {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 2, 0}, {4, 1, 1}, {5, 1, 1}},
         "data/scenes/WhackAMole.json: column 3 has no monster: drawing a toothbrush instead"},
        {"two columns only, one of each kind", {{1, 2, 0}, {4, 0, 2}}, "column 1 has no monster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.scenes().UnloadAll();
        log.Clear();
        Build(c.columns);
        runtime.StepSeconds(0);
        int waves = 0;
        while (!game->finished() && waves < 10000) {
            runtime.StepFrames(1);
            waves = game->wave();
        }
        EXPECT_TRUE(game->finished());
        EXPECT_GE(game->wave(), 8) << "the waves never stall";
        EXPECT_EQ(log.Count(c.missing), 1);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), log.Count("[WhackAMole::GetMolesToShow]"));
    }
}
