// Point queries follow what is drawn: a collider under a sprite of a higher sorting layer wins
// over one nearer the camera in a lower layer.
#include "RenderFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class TapOrderTest : public RenderFixture {};

TEST_F(TapOrderTest, SortingLayerAndOrderDecideWhichColliderIsInFront) {
    struct Case { const char* backLayer; int backOrder; const char* frontLayer; int frontOrder; bool layeredWins; };
    // "layered" sits farther away (z = 5) but may be drawn in front through its renderer.
    const Case cases[] = {
        {"Default", 0, "Foreground", 0, true},
        {"Default", 0, "Default", 3, true},
        {"Foreground", 0, "Default", 9, false},
        {"Default", 0, "Default", 0, false},  // same layer and order: the nearer one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frontLayer) + "/" + std::to_string(c.frontOrder));
        engine::Object* near = scene->CreateRoot("Near");
        near->transform.SetLocalPosition({0, 0, -5});
        near->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* nearSprite = near->AddComponent<engine::SpriteRenderer>();
        nearSprite->sortingLayerName = c.backLayer;
        nearSprite->sortingOrder = c.backOrder;
        engine::Object* layered = scene->CreateRoot("Layered");
        layered->transform.SetLocalPosition({0, 0, 5});
        layered->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* sprite = layered->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayerName = c.frontLayer;
        sprite->sortingOrder = c.frontOrder;
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint({0, 0});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->object()->name, c.layeredWins ? "Layered" : "Near");
        engine::Destroy(near);
        engine::Destroy(layered);
        runtime.StepFrames(1);
    }
}

}  // namespace
