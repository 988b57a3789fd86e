// Point tests and line casts.

#include "PhysicsFixture.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {
namespace {

// Casts segments and tests points against boxes laid out along the x axis and compares the
// results, mostly by object name. post() centres a box at (x, 0), either as a bare collider or on
// a Kinematic body, and names() turns hits into a list whose order counts. The default box is one
// unit wide, so its faces lie at x - 0.5 and x + 0.5. No physics step runs here: queries must see
// objects as they were just created or moved.
class QueryTest : public PhysicsFixture {
protected:
    GameObject* post(const char* name, float x, bool trigger, bool withBody = false) {
        GameObject* o = world->createObject(name);
        o->transform().setPosition({x, 0});
        if (withBody)
            o->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        auto* c = o->addComponent<BoxCollider2D>();
        c->setTrigger(trigger);
        return o;
    }
    static std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits)
            out.push_back(h.collider->gameObject().name());
        return out;
    }
};

TEST_F(QueryTest, LinecastReturnsEveryColliderNearestFirstTriggersIncluded) {
    // Created out of order, so the expected order has to come from distance. The cast at y = 0.2
    // crosses all three boxes, which reach from -0.5 to 0.5.
    post("far", 6, false, true);
    post("near trigger", 2, true);
    post("middle", 4, false);
    auto hits = physics->linecastAll({0, 0.2f}, {10, 0.2f});
    ASSERT_EQ(names(hits), (std::vector<std::string>{"near trigger", "middle", "far"}));
    for (size_t i = 0; i < hits.size(); ++i) {
        // Centres 2, 4 and 6 minus half a box give faces at 1.5, 3.5 and 5.5; over a length of 10
        // the fractions are 0.15, 0.35 and 0.55.
        float face = 1.5f + 2.0f * float(i);
        EXPECT_NEAR(hits[i].distance, face, 1e-4f);
        EXPECT_NEAR(hits[i].fraction, face / 10, 1e-5f);
        EXPECT_NEAR(hits[i].point.x, face, 1e-4f);
        EXPECT_NEAR(hits[i].point.y, 0.2f, 1e-4f);
        EXPECT_NEAR(hits[i].normal.x, -1, 1e-4f);
    }
    // A hit on a collider without a Rigidbody2D carries a null rigidbody.
    EXPECT_EQ(hits[2].rigidbody, body(world->find("far")));
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    EXPECT_EQ(names(physics->linecastAll({10, 0.2f}, {0, 0.2f})),
              (std::vector<std::string>{"far", "middle", "near trigger"}));
    EXPECT_EQ(physics->linecast({0, 0.2f}, {10, 0.2f})->collider->gameObject().name(),
              "near trigger");
    EXPECT_FALSE(physics->linecast({0, 3}, {10, 3}).has_value());
}

TEST_F(QueryTest, LinecastStartingInsideAColliderReportsItFirst) {
    post("around start", 0, false);
    post("ahead", 3, false);
    auto hits = physics->linecastAll({0.1f, 0}, {5, 0});
    ASSERT_EQ(names(hits), (std::vector<std::string>{"around start", "ahead"}));
    // A start inside the box has no entry face: the hit lies at the start itself and the normal
    // points back against the cast.
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vec2{0.1f, 0}));
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-5f);
    auto point = physics->linecastAll({0.1f, 0}, {0.1f, 0});
    EXPECT_EQ(names(point), std::vector<std::string>{"around start"}) << "zero length";
}

TEST_F(QueryTest, SettingsCanLeaveTriggersAndStartsOut) {
    struct Case {
        bool hitTriggers, startInColliders;
        std::vector<std::string> expect;
    } cases[] = {{true, true, {"start", "trigger", "solid"}},
                 {false, true, {"start", "solid"}},
                 {true, false, {"trigger", "solid"}}};
    for (const Case& c : cases) {
        // Settings are handed over when physics is installed, so each case builds its own world.
        World w(registry);
        PhysicsSettings settings;
        settings.queriesHitTriggers = c.hitTriggers;
        settings.queriesStartInColliders = c.startInColliders;
        PhysicsSystem& p = installPhysics(w, settings);
        for (auto [name, x, trigger] :
             {std::tuple{"start", 0.0f, false}, {"trigger", 2.0f, true}, {"solid", 4.0f, false}}) {
            GameObject* o = w.createObject(name);
            o->transform().setPosition({x, 0});
            o->addComponent<BoxCollider2D>()->setTrigger(trigger);
        }
        EXPECT_EQ(names(p.linecastAll({0, 0}, {6, 0})), c.expect);
        // The point lies in the trigger box alone. startInColliders has no say in point tests: the
        // third case still finds one.
        EXPECT_EQ(p.overlapPointAll({2, 0}).size(), c.hitTriggers ? 1u : 0u);
    }
}

TEST_F(QueryTest, PointTestsFindEveryColliderThere) {
    GameObject* a = post("a", 0, false);
    GameObject* b = post("b", 0.5f, true, true);
    // a spans -0.5 to 0.5 and b spans 0 to 1, so 0.25 is in both.
    auto found = physics->overlapPointAll({0.25f, 0});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->gameObject(), a);
    EXPECT_EQ(&found[1]->gameObject(), b);
    EXPECT_TRUE(physics->overlapPointAll({3, 0}).empty());
    EXPECT_TRUE(b->getComponent<Collider2D>()->overlapPoint({0.9f, 0.4f}));
    EXPECT_FALSE(a->getComponent<Collider2D>()->overlapPoint({0.9f, 0.6f}));
}

TEST_F(QueryTest, QueriesSeeChangesMadeThisFrame) {
    GameObject* a = post("a", 0, false, true);
    a->transform().setPosition({7, 0});
    EXPECT_EQ(physics->overlapPointAll({7, 0}).size(), 1u);
    EXPECT_TRUE(physics->overlapPointAll({0, 0}).empty());
    post("new", 20, false);
    EXPECT_EQ(physics->overlapPointAll({20, 0}).size(), 1u);
}

} // namespace
} // namespace physics_test
