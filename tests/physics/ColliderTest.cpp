// Colliders: which body they join, static colliders, scale, shapes of every kind, triggers,
// enabling, materials and degenerate input.

#include <box2d/box2d.h>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

class ColliderTest : public PhysicsFixture {
protected:
    // Walks the bodies of the Box2D world and counts the fixtures whose user data is the address
    // of `c`. This relies on fixtures storing a Collider2D pointer there. Because it looks at the
    // whole world, it also finds a stale fixture left on another body; 0 means the collider has no
    // shape in the simulation.
    int fixtureCount(Collider2D* c) {
        int n = 0;
        for (b2Body* b = physics->box2d().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                n += reinterpret_cast<Collider2D*>(f->GetUserData().pointer) == c;
        return n;
    }
};

// The arm has no body of its own and so joins the cart's, while the wheel, though deeper in the
// same tree, has one and keeps its circle to itself.
TEST_F(ColliderTest, ChildCollidersJoinTheNearestBodyUpTheTree) {
    GameObject* cart = box("cart", {0, 5}, {1, 1});
    GameObject* arm = world->createObject("arm", cart);
    arm->transform().setLocalPosition({2, 0});
    auto* armCollider = arm->addComponent<CircleCollider2D>();
    GameObject* wheel = world->createObject("wheel", arm);
    wheel->addComponent<Rigidbody2D>();
    auto* wheelCollider = wheel->addComponent<CircleCollider2D>();

    EXPECT_EQ(armCollider->attachedRigidbody(), body(cart));
    EXPECT_EQ(wheelCollider->attachedRigidbody(), body(wheel));
    // Twenty-five steps of 0.02 s make half a second, about 1.2 units of free fall from y 5, which
    // is well past the 4.5 checked below.
    step(25);
    // The arm's circle falls with the cart, two units to its right.
    Vec2 cartAt = body(cart)->position();
    EXPECT_LT(cartAt.y, 4.5f);
    EXPECT_TRUE(armCollider->overlapPoint(cartAt + Vec2{2, 0}));
    EXPECT_FALSE(armCollider->overlapPoint({2, 5}));
}

TEST_F(ColliderTest, MovingAChildColliderMovesItsShapeOnTheBody) {
    GameObject* cart = box("cart", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    GameObject* flag = world->createObject("flag", cart);
    auto* c = flag->addComponent<BoxCollider2D>();
    // The collider already exists when its object moves, and no step runs before the query, so the
    // shape has to follow the transform without waiting for the simulation.
    flag->transform().setLocalPosition({3, 0});
    EXPECT_TRUE(c->overlapPoint({3, 0}));
    flag->transform().setLocalRotation(90);
    flag->transform().setLocalScale({4, 1, 1});
    // Scale 4 makes the box 4 wide and 1 high; the quarter turn then makes it 1 wide and 4 high
    // around (3, 0), covering x 2.5 to 3.5 and y -2 to 2. Without the turn, (4.9, 0) would be
    // inside and (3, 1.9) outside.
    EXPECT_TRUE(c->overlapPoint({3, 1.9f})) << "turned and stretched";
    EXPECT_FALSE(c->overlapPoint({4.9f, 0}));
    Bounds2D b = c->bounds();
    EXPECT_NEAR(b.min.x, 2.5f, 0.02f);
    EXPECT_NEAR(b.max.y, 2, 0.02f);
}

TEST_F(ColliderTest, ShapesStayExactFarFromTheOrigin) {
    GameObject* far = box("far", {12345.6f, -789.1f}, {1, 1});
    step(1);
    b2Fixture* f = body(far)->box2dBody()->GetFixtureList();
    auto* poly = static_cast<b2PolygonShape*>(f->GetShape());
    for (int i = 0; i < poly->m_count; ++i) {
        // The comparison is exact on purpose. Near 12345 neighbouring floats are about 0.001
        // apart, so vertices worked out by subtracting world positions would miss 0.5; they have
        // to come from the local size.
        EXPECT_EQ(std::fabs(poly->m_vertices[i].x), 0.5f);
        EXPECT_EQ(std::fabs(poly->m_vertices[i].y), 0.5f);
    }
}

TEST_F(ColliderTest, ColliderWithNoBodyUpTheTreeIsStatic) {
    GameObject* ground = floor();
    auto* c = ground->getComponent<Collider2D>();
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    // Having no Rigidbody2D does not take the collider out of the simulation: attachedRigidbody is
    // null, yet the crate below lands on it.
    EXPECT_TRUE(c->isSimulated());
    GameObject* crate = box("crate", {0, 2}, {1, 1});
    step(100);
    // The floor's centre is at -0.5 and its top at 0, so a crate 1 unit high comes to rest with
    // its centre at 0.5.
    EXPECT_NEAR(body(crate)->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ground->transform().position().y, -0.5f, 1e-6f);

    // Moving the static object by code moves its collider.
    ground->transform().setPosition({0, -3.5f});
    // The floor's top is now at -3, so the crate should rest at -2.5. It has to start falling
    // again even if it had gone to sleep on the floor.
    step(60);
    EXPECT_NEAR(body(crate)->position().y, -2.5f, 0.05f);
}

TEST_F(ColliderTest, TheObjectsScaleApplies) {
    GameObject* o = world->createObject("sign");
    o->transform().setLocalScale({2, 3, 1});
    auto* boxCollider = o->addComponent<BoxCollider2D>();
    auto* circle = o->addComponent<CircleCollider2D>();
    circle->setOffset({5, 0});
    // Scaled by 2 and 3, the unit box reaches 1 to each side and 1.5 up and down, so (0.9, 1.4) is
    // inside and (1.1, 0) is not.
    EXPECT_TRUE(boxCollider->overlapPoint({0.9f, 1.4f}));
    EXPECT_FALSE(boxCollider->overlapPoint({1.1f, 0}));
    // The offset of 5 is scaled along x to 10, while the radius grows by 3, the larger of the two
    // scales.
    EXPECT_TRUE(circle->overlapPoint({10, 1.4f})) << "circles take the larger axis";

    o->transform().setLocalScale({0.5f, 0.5f, 1});
    // At half scale the box reaches only 0.25 from its centre, so 0.4 is now outside and 0.2 still
    // inside.
    EXPECT_FALSE(boxCollider->overlapPoint({0.4f, 0})) << "rescaled at run time";
    EXPECT_TRUE(boxCollider->overlapPoint({0.2f, 0.2f}));
}

TEST_F(ColliderTest, EveryShapeKindHitsWhereItIs) {
    struct Case {
        const char* what;
        std::function<Collider2D*(GameObject*)> make;
        // Both points are in the object's own space; the loop turns them into world points before
        // asking.
        Vec2 inside, outside;
    } cases[] = {
        {"box",
         [](GameObject* o) {
             auto* c = o->addComponent<BoxCollider2D>();
             c->setSize({2, 1});
             // The box covers x 0 to 2 and y -0.5 to 0.5. If the offset were ignored, (-0.1, 0)
             // would be a hit.
             c->setOffset({1, 0});
             return c;
         },
         {1.9f, 0.4f},
         {-0.1f, 0}},
        {"circle",
         [](GameObject* o) {
             auto* c = o->addComponent<CircleCollider2D>();
             // (0.7, 0.7) is 0.99 from the centre and (0.8, 0.8) is 1.13, just inside and just
             // outside the radius. A square of the same size would contain both.
             c->setRadius(1);
             return c;
         },
         {0.7f, 0.7f},
         {0.8f, 0.8f}},
        {"concave polygon (an L)",
         [](GameObject* o) {
             auto* c = o->addComponent<PolygonCollider2D>();
             // The point (2, 2) lies in the notch of the L. Box2D polygons are convex, so one
             // polygon around these points would cover the notch; the outline has to be split into
             // convex pieces.
             c->setPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
             return c;
         },
         {0.5f, 2.5f},
         {2, 2}},
    };
    for (const Case& c : cases) {
        GameObject* o = world->createObject(c.what);
        // Moved and turned away from the origin, so a shape that ignores the object's position or
        // rotation is caught.
        o->transform().setPosition({10, 10});
        o->transform().setRotation(90);
        Collider2D* collider = c.make(o);
        auto toWorld = [&](Vec2 local) { return o->transform().transformPoint(local); };
        EXPECT_TRUE(collider->overlapPoint(toWorld(c.inside))) << c.what;
        EXPECT_FALSE(collider->overlapPoint(toWorld(c.outside))) << c.what;
    }
}

TEST_F(ColliderTest, EdgesBlockFromBothSides) {
    GameObject* shelf = world->createObject("shelf");
    // The line is flat from x -5 to 0 and rises after that; both balls meet it at x -2, on the
    // flat part.
    shelf->addComponent<EdgeCollider2D>()->setPoints({{-5, 0}, {0, 0}, {5, 0.5f}});
    GameObject* above = ball("above", {-2, 2}, 0.25f);
    GameObject* below = ball("below", {-2, -2}, 0.25f);
    body(below)->setGravityScale(0);
    // Unblocked, this ball would rise 12 units in 60 steps and end at y 10. Stopped by the edge,
    // its centre stays about one radius below 0.
    body(below)->setVelocity({0, 10});
    step(60);
    EXPECT_NEAR(body(above)->position().y, 0.25f, 0.02f);
    EXPECT_LT(body(below)->position().y, -0.2f);
}

TEST_F(ColliderTest, TriggersDoNotStopBodies) {
    GameObject* zone = world->createObject("zone");
    auto* c = zone->addComponent<BoxCollider2D>();
    c->setSize({10, 1});
    c->setTrigger(true);
    GameObject* falling = ball("falling", {0, 3}, 0.25f);
    step(60);
    // In 1.2 s the ball falls about 7 units from y 3, right through the zone between -0.5 and 0.5.
    // A solid box would have held it above the zone.
    EXPECT_LT(body(falling)->position().y, -3);
}

TEST_F(ColliderTest, DisabledColliderLeavesTheSimulation) {
    GameObject* ground = floor();
    auto* c = ground->getComponent<Collider2D>();
    c->setEnabled(false);
    EXPECT_FALSE(c->isSimulated());
    // The collider must vanish from queries as well as from contacts, and after enabling it must
    // be found exactly once, not twice.
    EXPECT_TRUE(physics->overlapPointAll({0, -0.5f}).empty());
    c->setEnabled(true);
    EXPECT_TRUE(c->isSimulated());
    EXPECT_EQ(physics->overlapPointAll({0, -0.5f}).size(), 1u);
}

TEST_F(ColliderTest, MaterialsBounceAndGrip) {
    struct Bounce {
        // With bounciness 0 the ball's centre stays about a radius above the floor; with 1 it
        // should come back close to the 3 it was dropped from.
        float bounciness, minHeight, maxHeight;
    } bounces[] = {{0, 0.45f, 0.6f}, {1, 2.5f, 3.2f}};
    for (const Bounce& b : bounces) {
        // Each case gets a world of its own on the shared registry, so nothing from the previous
        // bounce is left in it.
        auto w = std::make_unique<World>(registry);
        PhysicsSystem& p = installPhysics(*w);
        GameObject* ground = w->createObject("floor");
        ground->transform().setPosition({0, -0.5f});
        ground->addComponent<BoxCollider2D>()->setSize({10, 1});
        ground->getComponent<Collider2D>()->setBounciness(b.bounciness);
        GameObject* o = w->createObject("ball");
        o->transform().setPosition({0, 3});
        o->addComponent<Rigidbody2D>();
        // Floor and ball get the same bounciness, so the expected result does not hinge on how the
        // two values are combined.
        o->addComponent<CircleCollider2D>()->setMaterial({0.4f, b.bounciness});
        // The highest point after the first impact.
        float peak = 0, lastVy = 0;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            w->frame(0.02f);
            Rigidbody2D* rb = o->getComponent<Rigidbody2D>();
            // Gravity can only lower the vertical speed, so a rise of more than 1 within one frame
            // means an impact. This also works without a bounce, where the speed jumps from about
            // -7 to 0. Until then the peak is not tracked, or the drop height would count.
            landed = landed || rb->velocity().y > lastVy + 1;
            lastVy = rb->velocity().y;
            if (landed)
                peak = std::max(peak, rb->position().y);
        }
        EXPECT_GE(peak, b.minHeight) << "bounciness " << b.bounciness;
        EXPECT_LE(peak, b.maxHeight) << "bounciness " << b.bounciness;
        (void)p;
    }

    struct Grip {
        float friction;
        bool stops;
    } grips[] = {{0, false}, {1, true}};
    for (const Grip& g : grips) {
        GameObject* ground = floor();
        ground->getComponent<Collider2D>()->setFriction(g.friction);
        GameObject* sled = box("sled", {0, 0.5f}, {1, 1});
        sled->getComponent<Collider2D>()->setFriction(g.friction);
        body(sled)->setVelocity({3, 0});
        // At friction 1 the sled loses about 9.81 units of speed a second and stops from 3 after
        // roughly 0.3 s, well within this one second. At friction 0 it keeps sliding.
        step(50);
        EXPECT_EQ(std::fabs(body(sled)->velocity().x) < 0.01f, g.stops)
            << "friction " << g.friction;
        world->destroy(ground);
        world->destroy(sled);
        // Lets the destroyed floor and sled leave before the next case puts new ones in the same
        // place.
        step(1);
    }
}

TEST_F(ColliderTest, ChangingTheShapeRebuildsIt) {
    GameObject* o = world->createObject("door");
    auto* c = o->addComponent<BoxCollider2D>();
    EXPECT_FALSE(c->overlapPoint({2, 0}));
    c->setSize({5, 1});
    EXPECT_TRUE(c->overlapPoint({2, 0}));
    // The wider box reaches 2.5 to each side. One fixture shows that the old shape was replaced,
    // not kept beside the new one.
    EXPECT_EQ(fixtureCount(c), 1);
}

// Shapes without area or length must be filtered out before they reach Box2D. Each case sits on a
// body, which has to stay simulated without a shape.
TEST_F(ColliderTest, DegenerateShapesGiveNoFixturesAndNoCrash) {
    struct Case {
        const char* what;
        std::function<Collider2D*(GameObject*)> make;
    } cases[] = {
        {"zero-size box",
         [](GameObject* o) {
             auto* c = o->addComponent<BoxCollider2D>();
             c->setSize({0, 1});
             return c;
         }},
        {"zero radius",
         [](GameObject* o) {
             auto* c = o->addComponent<CircleCollider2D>();
             c->setRadius(0);
             return c;
         }},
        {"straight polygon",
         [](GameObject* o) {
             auto* c = o->addComponent<PolygonCollider2D>();
             // Three points are enough in number, but they lie on one line and enclose no area, so
             // checking the count alone would let this through.
             c->setPoints({{0, 0}, {1, 0}, {2, 0}});
             return c;
         }},
        {"two-point polygon",
         [](GameObject* o) {
             auto* c = o->addComponent<PolygonCollider2D>();
             c->setPoints({{0, 0}, {1, 1}});
             return c;
         }},
        {"single-point edge",
         [](GameObject* o) {
             auto* c = o->addComponent<EdgeCollider2D>();
             c->setPoints({{0, 0}});
             return c;
         }},
    };
    for (const Case& c : cases) {
        GameObject* o = world->createObject(c.what);
        o->addComponent<Rigidbody2D>();
        Collider2D* collider = c.make(o);
        step(2);
        EXPECT_EQ(fixtureCount(collider), 0) << c.what;
        EXPECT_TRUE(o->getComponent<Rigidbody2D>()->isSimulated()) << c.what;
    }
    // A body shrinking to nothing keeps running.
    GameObject* acorn = ball("acorn", {0, 0}, 0.5f);
    // The scale shrinks from 1 in steps of 0.05, passes through or very near 0 and ends a little
    // below it. Each value gets a step, so the body also runs while its circle is tiny or gone.
    for (float s = 1; s > -0.2f; s -= 0.05f) {
        acorn->transform().setLocalScale({s, s, 1});
        step(1);
    }
    // The last scale is negative; its size counts for the radius and not its sign, so the circle
    // that vanished near 0 is built again.
    EXPECT_EQ(fixtureCount(acorn->getComponent<Collider2D>()), 1) << "a mirrored circle is whole";
}

} // namespace
} // namespace physics_test
