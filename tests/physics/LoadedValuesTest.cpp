// Numbers a scene gives physics parts are checked where they are read: a value Box2D cannot
// take is reported with the file, its JSON pointer and the accepted range, the field keeps its
// default, and the world goes on stepping (Box2D's assertions would end the game).

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/scene/SceneFile.h"

namespace physics_test {
namespace {

// One scene with a single bad number. The body and collider pieces begin with a comma because they
// follow the "type" key; placement ends with one because "components" comes after it.
struct BadValueCase {
    const char* name;
    const char* body;      // the Rigidbody2D's fields
    const char* collider;  // the CircleCollider2D's fields
    const char* placement; // the object's own keys
    const char* error;     // the one error, after "bad.json: "
    // Run after loading, to check that the refused field still has its default.
    std::function<void(GameObject&)> keptDefault;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures; without it the
// struct would be shown as raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadedValues : public PhysicsFixture, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(LoadedValues, AreRefusedWithTheirRangeAndTheWorldGoesOn) {
    const BadValueCase& c = GetParam();
    // Puts the pieces into one object, for example {"type": "Rigidbody2D", "linearDrag": -1}. The
    // body is always component 0 and the collider component 1, which the pointers in the expected
    // errors rely on.
    std::string text = std::string(R"({"objects": [{"name": "ball", )") + c.placement +
                       R"("components": [{"type": "Rigidbody2D")" + c.body +
                       R"(}, {"type": "CircleCollider2D")" + c.collider + "}]}]}";
    auto result = SceneFile::loadSceneFromText(*world, text, "bad.json");
    // A refused number does not fail the load: the scene counts as loaded and the problem is
    // listed in errors. Exactly one entry is demanded, so a second complaint about the same value
    // fails the test.
    ASSERT_TRUE(result.loaded);
    ASSERT_EQ(result.errors.size(), 1u) << text;
    EXPECT_EQ(result.errors[0], std::string("bad.json: ") + c.error);
    GameObject* ball = world->find("ball");
    ASSERT_NE(ball, nullptr);
    c.keptDefault(*ball);
    // Read after loading, because the fall is measured from wherever the ball really ended up.
    float startY = body(ball)->position().y;
    step(30);
    Vec2 at = body(ball)->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_LT(at.y, startY) << "the ball falls as a ball with sane values would";
}

// Shared by both drag cases. It checks both fields, so refusing one must not disturb the other
// either.
auto dragIsZero = [](GameObject& o) {
    EXPECT_EQ(o.getComponent<Rigidbody2D>()->linearDrag(), 0.0f);
    EXPECT_EQ(o.getComponent<Rigidbody2D>()->angularDrag(), 0.05f);
};
auto radiusIsDefault = [](GameObject& o) {
    EXPECT_EQ(o.getComponent<CircleCollider2D>()->radius(), 0.5f);
};
auto offsetIsZero = [](GameObject& o) {
    EXPECT_EQ(o.getComponent<CircleCollider2D>()->offset(), Vec2(0, 0));
};
auto massIsOne = [](GameObject& o) { EXPECT_FLOAT_EQ(o.getComponent<Rigidbody2D>()->mass(), 1); };
// One refused coordinate is enough here, as the other one in these cases is 0 anyway.
auto atOrigin = [](GameObject& o) { EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0)); };

// In the messages a square bracket includes the bound and a round one leaves it out, so radius 0
// is refused by (0, 1000]. The largest float is about 3.4e38, so a message that says 1e+39 shows
// the number was checked before being narrowed. For arrays the pointer ends in the element, as in
// offset/1 for y. The lambda at the end turns each name into the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, LoadedValues,
    ::testing::Values(
        BadValueCase{"NegativeLinearDrag", R"(, "linearDrag": -1)", "", "",
                     "/objects/0/components/0/linearDrag: expected a number in [0, 10000], got -1",
                     dragIsZero},
        BadValueCase{"NegativeAngularDrag", R"(, "angularDrag": -0.5)", "", "",
                     "/objects/0/components/0/angularDrag: expected a number in [0, 10000], got "
                     "-0.5",
                     dragIsZero},
        BadValueCase{"HugeRadius", "", R"(, "radius": 1e20)", "",
                     "/objects/0/components/1/radius: expected a number in (0, 1000], got 1e+20",
                     radiusIsDefault},
        BadValueCase{"ZeroRadius", "", R"(, "radius": 0)", "",
                     "/objects/0/components/1/radius: expected a number in (0, 1000], got 0",
                     radiusIsDefault},
        BadValueCase{"NegativeRadius", "", R"(, "radius": -0.3)", "",
                     "/objects/0/components/1/radius: expected a number in (0, 1000], got -0.3",
                     radiusIsDefault},
        BadValueCase{"FarOffset", "", R"(, "offset": [0, 1e5])", "",
                     "/objects/0/components/1/offset/1: expected a number in [-10000, 10000], "
                     "got 100000",
                     offsetIsZero},
        BadValueCase{"MassBeyondFloat", R"(, "mass": 1e39)", "", "",
                     "/objects/0/components/0/mass: expected a number in [0.0001, 1000000], got "
                     "1e+39",
                     massIsOne},
        BadValueCase{"NegativeMass", R"(, "mass": -1)", "", "",
                     "/objects/0/components/0/mass: expected a number in [0.0001, 1000000], got "
                     "-1",
                     massIsOne},
        BadValueCase{
            "HugeDensity", "", R"(, "density": 1e30)", "",
            "/objects/0/components/1/density: expected a number in [0, 10000], got 1e+30",
            [](GameObject& o) { EXPECT_EQ(o.getComponent<CircleCollider2D>()->density(), 1.0f); }},
        BadValueCase{"PositionBeyondFloat", "", "", R"("position": [1e39, 0], )",
                     "/objects/0/position/0: expected a number in [-10000, 10000], got 1e+39",
                     atOrigin},
        BadValueCase{"PositionFarOutside", "", "", R"("position": [0, -2e4], )",
                     "/objects/0/position/1: expected a number in [-10000, 10000], got -20000",
                     atOrigin}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Values inside every range can still meet in a way Box2D cannot take: a tiny circle far from
// its body's origin leaves no inertia after Box2D takes out the centre of mass. The collider is
// left out with one error and the rest of the body works.
class ShapeMass : public PhysicsFixture {};

// Inertia about the body's origin is mass times (r * r / 2 + d * d) for a circle at distance d,
// and taking out the centre of mass removes the d * d part. With r = 0.0002 and d = 1 the rest is
// 2e-8, lost to float rounding beside 1. With r = 0.05 it is 0.00125 and survives, so that
// collider is kept.
TEST_F(ShapeMass, ATinyShapeFarFromItsBodyIsLeftOutAndTheBodyFalls) {
    struct Case {
        const char* collider;
        bool kept;
    } cases[] = {
        {R"({"type": "CircleCollider2D", "radius": 0.0002, "offset": [0, 1]})", false},
        {R"({"type": "CircleCollider2D", "radius": 0.01, "offset": [0, 9000]})", false},
        {R"({"type": "BoxCollider2D", "size": [0.02, 0.02], "offset": [2000, 0]})", false},
        {R"({"type": "CircleCollider2D", "radius": 0.05, "offset": [0, 1]})", true},
        {R"({"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [3, 0]})", true},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so find("ball") can only return its own ball. The physics
        // pointer has to be fetched again, as the old one belonged to the world just replaced.
        world = std::make_unique<World>(registry);
        world->renderEnabled = false;
        physics = &installPhysics(*world);
        // Made inside the loop so that the count starts from nothing for each case. It has to
        // exist before loading and stepping to catch what they log.
        engine::log::Capture log;
        std::string text = std::string(R"({"objects": [{"name": "ball", "components": [)") +
                           R"({"type": "Rigidbody2D"}, )" + c.collider + "]}]}";
        // Every number is within its range, so loading reports no error; the refusal shows up only
        // in the log.
        ASSERT_TRUE(SceneFile::loadSceneFromText(*world, text, "far.json").ok()) << c.collider;
        step(10);
        EXPECT_EQ(log.count("left out"), c.kept ? 0 : 1) << c.collider;
        // Holds for both kinds of case: the body must fall from y = 0 even when its only collider
        // was left out.
        EXPECT_LT(body(world->find("ball"))->position().y, 0.0f) << c.collider;
    }
}

} // namespace
} // namespace physics_test
