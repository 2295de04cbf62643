// The four-corner value field: its bilinear blend between the corners' world positions, and
// the corners placed on a box collider.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/missions/scenery/Interpolation2D.h"
#include "game/missions/scenery/Interpolation2DPosition.h"

using engine::Object;

namespace {

struct Interpolation2DTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Test");
    // A field over x 2..6 and y 1..3, moved to (10, 20): two values per corner.
    Object* root = scene->CreateRoot("Field");
    Interpolation2D* field = root->AddComponent<Interpolation2D>();

    Interpolation2DTest() {
        root->transform.SetLocalPosition({10, 20, 0});
        field->downLeft = Corner("DownLeft", {2, 1}, {0, 10});
        field->downRight = Corner("DownRight", {6, 1}, {4, 30});
        field->upLeft = Corner("UpLeft", {2, 3}, {8, 50});
        field->upRight = Corner("UpRight", {6, 3}, {20, 70});
    }
    Interpolation2DPosition* Corner(const std::string& name, engine::Vec2 at, std::vector<float> values) {
        Object* o = root->CreateChild(name);
        o->transform.SetLocalPosition({at.x, at.y, 0});
        auto* corner = o->AddComponent<Interpolation2DPosition>();
        corner->values = std::move(values);
        return corner;
    }
    // World point of a point local to the field.
    static engine::Vec2 W(float x, float y) { return {10 + x, 20 + y}; }
};

TEST_F(Interpolation2DTest, EachCornerGivesItsOwnValuesAndTheCentreTheirMean) {
    struct Case { float x, y; int index; float expected; };
    const Case cases[] = {
        {2, 1, 0, 0}, {6, 1, 0, 4}, {2, 3, 0, 8}, {6, 3, 0, 20},
        {2, 1, 1, 10}, {6, 1, 1, 30}, {2, 3, 1, 50}, {6, 3, 1, 70},
        // Halfway between all four: the mean of the corners.
        {4, 2, 0, (0 + 4 + 8 + 20) / 4.0f}, {4, 2, 1, (10 + 30 + 50 + 70) / 4.0f},
    };
    for (const Case& c : cases) {
        engine::Vec2 p = W(c.x, c.y);
        EXPECT_FLOAT_EQ(field->GetValue(p.x, p.y, c.index), c.expected) << c.x << "," << c.y << " index " << c.index;
    }
}

TEST_F(Interpolation2DTest, AlongAnEdgeTheValueIsLinearBetweenItsTwoCorners) {
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f}) {
        engine::Vec2 bottom = W(2 + 4 * t, 1);
        EXPECT_FLOAT_EQ(field->GetValue(bottom.x, bottom.y, 0), 4 * t) << t;
        engine::Vec2 top = W(2 + 4 * t, 3);
        EXPECT_FLOAT_EQ(field->GetValue(top.x, top.y, 0), 8 + 12 * t) << t;
        engine::Vec2 left = W(2, 1 + 2 * t);
        EXPECT_FLOAT_EQ(field->GetValue(left.x, left.y, 1), 10 + 40 * t) << t;
        engine::Vec2 right = W(6, 1 + 2 * t);
        EXPECT_FLOAT_EQ(field->GetValue(right.x, right.y, 1), 30 + 40 * t) << t;
    }
    // Inside: the blend of the two edge blends, here a quarter across and three quarters up.
    engine::Vec2 p = W(3, 2.5f);
    float down = 0 + (4 - 0) * 0.25f, up = 8 + (20 - 8) * 0.25f;
    EXPECT_FLOAT_EQ(field->GetValue(p.x, p.y, 0), down + (up - down) * 0.75f);
}

TEST_F(Interpolation2DTest, AMissingIndexOrCornerGivesZeroAndAWarning) {
    engine::LogCapture log;
    engine::Vec2 p = W(4, 2);
    EXPECT_EQ(field->GetValue(p.x, p.y, 2), 0);
    EXPECT_EQ(field->GetValue(p.x, p.y, -1), 0);
    EXPECT_TRUE(log.Contains("[Interpolation2D::GetValue] No value index=2 corner=DownLeft"));
    // A corner with fewer values than the others.
    field->upRight->values = {20};
    EXPECT_EQ(field->GetValue(p.x, p.y, 1), 0);
    EXPECT_TRUE(log.Contains("[Interpolation2D::GetValue] No value index=1 corner=UpRight"));
    EXPECT_FLOAT_EQ(field->GetValue(p.x, p.y, 0), 8);
    field->upLeft = nullptr;
    EXPECT_EQ(field->GetValue(p.x, p.y, 0), 0);
    EXPECT_TRUE(log.Contains("[Interpolation2D::GetValue] Missing corner name=Field"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 4);
}

TEST_F(Interpolation2DTest, CornersOnOneVerticalLineGiveTheLeftValuesInsteadOfNotANumber) {
    field->downRight->transform().SetLocalPosition({2, 1, 0});
    field->upRight->transform().SetLocalPosition({2, 3, 0});
    engine::Vec2 p = W(2, 2);
    EXPECT_FLOAT_EQ(field->GetValue(p.x, p.y, 0), 4);
    // All four on one point: the lower left corner's value.
    field->upLeft->transform().SetLocalPosition({2, 1, 0});
    field->upRight->transform().SetLocalPosition({2, 1, 0});
    EXPECT_FLOAT_EQ(field->GetValue(p.x, p.y, 1), 10);
}

TEST_F(Interpolation2DTest, SetFromCollider2DPutsTheCornersOnTheBoxAtDepthZero) {
    engine::LogCapture log;
    // Without a box collider nothing moves.
    field->SetFromCollider2D();
    EXPECT_TRUE(log.Contains("[Interpolation2D::SetFromCollider2D] No box collider name=Field"));
    EXPECT_FLOAT_EQ(field->downRight->x(), 16);

    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({8, 2});
    box->SetOffset({1, -0.5f});
    field->upLeft->transform().SetLocalPosition({0, 0, 3});
    field->SetFromCollider2D();
    struct Case { Interpolation2DPosition* corner; float x, y; };
    for (Case c : {Case{field->downLeft.Get(), -3, -1.5f}, Case{field->upLeft.Get(), -3, 0.5f}, Case{field->downRight.Get(), 5, -1.5f},
                   Case{field->upRight.Get(), 5, 0.5f}}) {
        engine::Vec3 local = c.corner->transform().localPosition();
        EXPECT_FLOAT_EQ(local.x, c.x) << c.corner->object()->name;
        EXPECT_FLOAT_EQ(local.y, c.y) << c.corner->object()->name;
        EXPECT_FLOAT_EQ(local.z, 0) << c.corner->object()->name;
    }
    // The field now spans the box: its centre is the box's centre.
    EXPECT_FLOAT_EQ(field->GetValue(11, 19.5f, 0), (0 + 4 + 8 + 20) / 4.0f);
}

}  // namespace
