// Physics components read from a scene file: type names, fields, enums, references.

#include "engine/scene/SceneFile.h"
#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

// Loads scenes from JSON text and compares the resulting components with what the text says, then
// steps the world to see that the loaded joint holds. The loader fills fields by name, turns enum
// names into values and object names into references, and collects what it can't use in
// result.errors instead of stopping at the first problem.
class SceneFileTest : public PhysicsFixture {};

TEST_F(SceneFileTest, ARopeAndItsAnchorsLoadFromAScene) {
    auto result = SceneFile::loadSceneFromText(*world, R"({"objects": [
      {"name": "hook", "position": [0, 5], "components": [
        {"type": "Rigidbody2D", "bodyType": "Static"},
        {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]},
      {"name": "weight", "position": [0, 2], "components": [
        {"type": "Rigidbody2D", "mass": 4, "freezeRotation": true, "interpolation": "Interpolate"},
        {"type": "PolygonCollider2D", "points": [[-0.5, 0], [0.5, 0], [0, 1]], "friction": 0.1},
        {"type": "BoxCollider2D", "enabled": false},
        {"type": "DistanceJoint2D", "connectedBody": {"ref": "hook"}, "maxDistanceOnly": false}]}
    ]})",
                                               "rope.json");
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0]);
    GameObject* hook = world->find("hook");
    GameObject* weight = world->find("weight");
    EXPECT_EQ(body(hook)->bodyType(), RigidbodyType2D::Static);
    EXPECT_TRUE(hook->getComponent<Collider2D>()->isTrigger());
    Rigidbody2D* rb = body(weight);
    EXPECT_FLOAT_EQ(rb->mass(), 4);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_EQ(rb->interpolation(), RigidbodyInterpolation2D::Interpolate);
    auto* polygon = weight->getComponent<PolygonCollider2D>();
    EXPECT_EQ(polygon->points().size(), 3u);
    EXPECT_FLOAT_EQ(polygon->friction(), 0.1f);
    // A disabled collider is still created and can be found, but takes no part in the simulation.
    EXPECT_FALSE(weight->getComponent<BoxCollider2D>()->isSimulated());
    auto* joint = weight->getComponent<DistanceJoint2D>();
    // The file names the object, yet the field holds that object's Rigidbody2D.
    EXPECT_EQ(joint->connectedBody(), body(hook));
    step(50);
    EXPECT_TRUE(joint->isConnected());
    // The file gives no distance, so the joint keeps the one the objects were placed at, 5 - 2 =
    // 3, against a second of gravity.
    EXPECT_NEAR(joint->currentDistance(), 3, 0.01f);
}

TEST_F(SceneFileTest, UnknownFieldsAndEnumNamesAreReported) {
    // The capture has to exist before the load, or messages logged during it would be missed.
    log::Capture capture;
    auto result = SceneFile::loadSceneFromText(*world, R"({"objects": [
      {"name": "crate", "components": [
        {"type": "Rigidbody2D", "bodyType": "Floaty", "mas": 2}]}]})",
                                               "bad.json");
    // One error for the enum name and one for the misspelt field: loading went on after the first.
    ASSERT_EQ(result.errors.size(), 2u);
    std::string all = result.errors[0] + "\n" + result.errors[1];
    EXPECT_NE(all.find("Dynamic, Kinematic, Static, got 'Floaty'"), std::string::npos) << all;
    EXPECT_NE(all.find("no field 'mas'"), std::string::npos) << all;
    EXPECT_TRUE(capture.contains("Floaty")) << "and logged";
}

} // namespace
} // namespace physics_test
