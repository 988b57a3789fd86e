// A rock stops falling bodies with its outline, unless it is only decoration.

#include "BackgroundWorld.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "level/TestMesh.h"

namespace backgrounds_test {
namespace {

// Drops a ball on a rock, or gives the rock a body of its own, and compares the motion with the
// components the rock ends up with. The fixture adds nothing to BackgroundWorld. Each case starts
// with makeWorld, adds the rock, and sets its fields before the first step or frame, so that the
// rock is set up with them.
class RockColliderTest : public BackgroundWorld {};

TEST_F(RockColliderTest, ADecorativeRockShowsItselfButStopsNothing) {
    const std::vector<engine::Vec2> slab = {{-2, -0.5f}, {2, -0.5f}, {2, 0}, {-2, 0}, {-2, -0.5f}};
    struct Case {
        bool isRemoveColider;
        bool withBody;
        bool stops;
    };
    const Case cases[] = {
        {false, false, true}, {false, true, true}, {true, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isRemoveColider ? "decorative" : "solid") +
                     (c.withBody ? " with a body" : ""));
        makeWorld({.physics = true});
        TestMesh& rock = addRock("rock", slab, c.withBody);
        rock.isRemoveColider = c.isRemoveColider;
        engine::GameObject& ball = addBall({0, 0.8f});
        physicsSteps(100);

        // The slab's top is at y = 0, so a ball centre near 0.2 lies on it. The other bound, -1,
        // is well below the underside at -0.5, so a ball stuck inside the slab would fail too.
        float y = ball.transform().position().y;
        if (c.stops)
            EXPECT_NEAR(y, 0.2f, 0.05f) << "the ball rests on the rock";
        else
            EXPECT_LT(y, -1.0f) << "the ball fell through";
        auto* mesh = rock.gameObject().getComponent<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_FALSE(mesh->triangles.empty());
        EXPECT_NE(world->find("rock_line"), nullptr);
        EXPECT_EQ(rock.gameObject().getComponent<engine::EdgeCollider2D>() != nullptr,
                  !c.isRemoveColider);
        // Being decorative wins over withBody: such a rock ends with neither collider nor body,
        // though addRock was asked for one.
        EXPECT_EQ(rock.gameObject().getComponent<engine::Rigidbody2D>() != nullptr,
                  c.withBody && !c.isRemoveColider);
    }
}

TEST_F(RockColliderTest, ARocksBodyUsesItsDetectionModeAndStartsAsleep) {
    const std::vector<engine::Vec2> slab = {{-2, -0.5f}, {2, -0.5f}, {2, 0}, {-2, 0}, {-2, -0.5f}};
    for (bool continuous : {false, true}) {
        makeWorld({.physics = true});
        TestMesh& rock = addRock("rock", slab, true);
        auto* body = rock.gameObject().getComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        // Without gravity nothing pulls the dynamic body into motion during the frame, so the
        // sleep check is not disturbed.
        body->setGravityScale(0);
        rock.isContinous = continuous;
        frames(1);
        EXPECT_EQ(body->collisionDetection(), continuous
                                                  ? engine::CollisionDetectionMode2D::Continuous
                                                  : engine::CollisionDetectionMode2D::Discrete);
        EXPECT_TRUE(body->isSleeping());
    }
}

} // namespace
} // namespace backgrounds_test
