// The endless scenery band, its closing with a destination, and the parallax planes, on the
// runtime with fixed frames.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/missions/scenery/ParallaxScrollingPlane.h"
#include "game/missions/scenery/ParallaxScrollingRoot.h"
#include "game/missions/scenery/SceneryElementSpawner.h"

using engine::Object;

namespace {

// Builds bands of scenery pieces from small templates, moves an anchor along the road and reads
// back where the pieces lie. A band lays its pieces when its object becomes active, moves those
// left behind to the front as frames are stepped, and stops doing so once it is finished with or
// without a destination. The last test leaves the bands aside and moves a parallax root, comparing
// how far its planes follow. Positions are changed first and a frame stepped after, since the
// components react during the frame.
struct SceneryTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    Object* anchor = scene->CreateRoot("Anchor");

    // The shared generator is seeded so that the drawn order of templates is the same on each run.
    SceneryTest() { engine::Random::SeedShared(3); }

    static engine::Prefab Piece(const std::string& name, float width) {
        // The width is captured by value because the template's function runs later, when a piece
        // is built and this call has long returned.
        return engine::Prefab(name, [width](Object& root) { root.AddComponent<SceneryElement>()->width = width; });
    }
    // A spawner with pieces of these widths (one template each), built when first active.
    SceneryElementSpawner* Band(SceneryElementSpawner::Direction direction, std::vector<float> widths, int amount, float shift = 60) {
        Object* o = scene->CreateRoot("Band");
        // The object stays inactive until the fields and templates are set; activation builds the
        // pieces, and would otherwise find no templates to draw from.
        o->SetActive(false);
        auto* spawner = o->AddComponent<SceneryElementSpawner>();
        spawner->direction = direction;
        spawner->amountElements = amount;
        spawner->shiftDistance = shift;
        spawner->positionAnchor = anchor;
        for (size_t i = 0; i < widths.size(); ++i) spawner->prefabs.push_back(Piece("Piece" + std::to_string(i), widths[i]));
        o->SetActive(true);
        return spawner;
    }
    static float X(const SceneryElement* e) { return e->transform().localPosition().x; }
};

TEST_F(SceneryTest, PiecesLieEdgeToEdgeTheFirstCentredOnTheOrigin) {
    // Two templates of 10 and 20 drawn in two rounds: each round uses both.
    struct Case { SceneryElementSpawner::Direction direction; float sign; };
    for (Case c : {Case{SceneryElementSpawner::Direction::Right, 1}, Case{SceneryElementSpawner::Direction::Left, -1}}) {
        SceneryElementSpawner* band = Band(c.direction, {10, 20}, 4);
        const auto& pieces = band->sceneryElements();
        ASSERT_EQ(pieces.size(), 4u);
        // Only the difference within a pair is checked, since either template may come first in a
        // round.
        EXPECT_NE(pieces[0]->width, pieces[1]->width);
        EXPECT_NE(pieces[2]->width, pieces[3]->width);
        // Distance from the origin to the outer edge of the last piece. For widths 10, 20 it
        // starts at 5, puts the second centre at 5 + 10 = 15 and grows to 25.
        float edge = pieces[0]->width / 2;
        EXPECT_FLOAT_EQ(X(pieces[0].Get()), 0);
        for (size_t i = 1; i < pieces.size(); ++i) {
            EXPECT_FLOAT_EQ(X(pieces[i].Get()), c.sign * (edge + pieces[i]->width / 2)) << i;
            edge += pieces[i]->width;
        }
        // The offset is a distance without sign, so it is positive for the band that grows to the
        // left too.
        EXPECT_FLOAT_EQ(band->currentXOffset(), edge);
        EXPECT_EQ(band->createdCount(), 4);
    }
}

TEST_F(SceneryTest, FourPiecesOfTenTwentyTenTwentyLieAtZeroFifteenThirtyFortyFive) {
    // One template per piece in a pile of one: the draw order is the list order.
    Object* o = scene->CreateRoot("Band");
    o->SetActive(false);
    auto* band = o->AddComponent<SceneryElementSpawner>();
    band->direction = SceneryElementSpawner::Direction::Right;
    band->amountElements = 4;
    band->positionAnchor = anchor;
    int drawn = 0;
    // The counter gives the widths 10, 20, 10, 20 in building order. It is captured by reference,
    // which holds because the pieces are built by the activation below, while it is still in
    // scope.
    band->prefabs.push_back(engine::Prefab("Piece", [&drawn](Object& root) {
        root.AddComponent<SceneryElement>()->width = (drawn++ % 2) ? 20.0f : 10.0f;
    }));
    o->SetActive(true);
    std::vector<float> xs;
    for (const auto& piece : band->sceneryElements()) xs.push_back(X(piece.Get()));
    EXPECT_EQ(xs, (std::vector<float>{0, 15, 30, 45}));
    // The last centre at 45 plus half its width of 20 gives the outer edge.
    EXPECT_FLOAT_EQ(band->currentXOffset(), 55);
}

TEST_F(SceneryTest, APieceMovesToTheFrontOnlyWhenMoreThanTheShiftDistanceBehind) {
    SceneryElementSpawner* band = Band(SceneryElementSpawner::Direction::Right, {10}, 3, 20);  // pieces at 0, 10, 20
    // Exactly 20 ahead of the piece at 0: the comparison is strict, so nothing moves yet.
    anchor->transform.SetPosition({20, 0, 0});
    runtime.StepFrames(1);
    EXPECT_FLOAT_EQ(X(band->sceneryElements()[0].Get()), 0);
    EXPECT_EQ(band->recycledCount(), 0);
    anchor->transform.SetPosition({20.01f, 0, 0});
    runtime.StepFrames(1);
    // The outer edge was at 20 + 5 = 25, so the moved piece is centred at 25 + 5 = 30 and the edge
    // advances to 35.
    EXPECT_FLOAT_EQ(X(band->sceneryElements()[0].Get()), 30);
    EXPECT_FLOAT_EQ(band->currentXOffset(), 35);
    // Driving on for a long way only moves the same three pieces.
    for (int i = 0; i < 100; ++i) {
        // The anchor goes from 20 to 119 in steps of one, less than a piece's width, so pieces
        // fall behind one after another.
        anchor->transform.SetPosition({20.0f + static_cast<float>(i), 0, 0});
        runtime.StepFrames(1);
    }
    EXPECT_EQ(band->createdCount(), 3);
    EXPECT_GT(band->recycledCount(), 5);
    // Counting the children as well shows that no extra piece is left hanging under the band.
    EXPECT_EQ(band->object()->ChildCount(), 3u);
}

TEST_F(SceneryTest, FinishingClosesTheBandWithTheDestinationAndHidesWhatLiesBeyond) {
    for (bool withDestination : {true, false}) {
        SCOPED_TRACE(withDestination ? "with a destination" : "with nothing");
        // The first round leaves the anchor at -200, which would put the new band far behind it.
        anchor->transform.SetPosition({0, 0, 0});
        SceneryElementSpawner* band = Band(SceneryElementSpawner::Direction::Left, {10}, 6, 25);  // 0, -10, ..., -50
        Object* destination = scene->CreateRoot("Destination");
        destination->transform.SetPosition({0, 3, 1});
        auto* element = destination->AddComponent<SceneryElement>();
        element->width = 6;
        // Hidden beforehand, so that its being shown afterwards is the work of FinishWith; without
        // a destination it has to stay hidden.
        destination->SetActive(false);
        band->FinishWith(withDestination ? element : nullptr);
        EXPECT_FALSE(band->shouldSpawn());
        // Keyed by position, so the comparison does not depend on the order in which the band
        // keeps its pieces.
        std::map<float, bool> shown;
        for (const auto& piece : band->sceneryElements()) shown[X(piece.Get())] = piece->object()->activeSelf();
        EXPECT_EQ(shown, (std::map<float, bool>{{-50, false}, {-40, false}, {-30, false}, {-20, true}, {-10, true}, {0, true}}));
        EXPECT_EQ(destination->activeSelf(), withDestination);
        if (withDestination) {
            // Its left edge on the left edge of the first hidden piece (-30 - 5), y and z kept.
            EXPECT_FLOAT_EQ(destination->transform.position().x, -35 + 3);
            EXPECT_FLOAT_EQ(destination->transform.position().y, 3);
            EXPECT_FLOAT_EQ(destination->transform.position().z, 1);
        }
        // Recycling has stopped.
        anchor->transform.SetPosition({-200, 0, 0});
        runtime.StepFrames(1);
        EXPECT_EQ(band->recycledCount(), 0);
        engine::Destroy(band->object());
        engine::Destroy(destination);
        runtime.StepFrames(1);
    }
}

TEST_F(SceneryTest, APlaneFollowsItsRootByItsFactor) {
    Object* root = scene->CreateRoot("Camera");
    root->transform.SetPosition({4, 0, 0});
    auto* parallax = root->AddComponent<ParallaxScrollingRoot>();
    struct Case { float factor; float moved; };
    std::vector<std::pair<ParallaxScrollingPlane*, Case>> planes;
    // The root will move by 10, so the factors 0.5, 0 and 1 give 5, no movement and the full 10.
    for (Case c : {Case{0.5f, 5}, Case{0, 0}, Case{1, 10}}) {
        Object* o = scene->CreateRoot("Plane");
        o->transform.SetPosition({1, 2, 3});
        auto* plane = o->AddComponent<ParallaxScrollingPlane>();
        plane->followFactor = c.factor;
        parallax->planes.push_back(plane);
        planes.push_back({plane, c});
    }
    // This frame runs with the root still at 4, so that its starting position is the reference and
    // does not count as movement.
    runtime.StepFrames(1);
    root->transform.SetPosition({14, 0, 0});
    runtime.StepFrames(1);
    for (auto& [plane, c] : planes) {
        engine::Vec3 p = plane->transform().position();
        // The plane keeps its own start at 1 and adds only its share of the root's movement, not
        // the root's position.
        EXPECT_FLOAT_EQ(p.x, 1 + c.moved) << c.factor;
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
}

}  // namespace
