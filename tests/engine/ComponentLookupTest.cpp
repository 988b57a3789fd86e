// Component lookups are cached per object: they must still see every add, destruction and
// removal at once, find base and interface types, keep the components' order; the world's
// camera list must answer mainCamera as a walk over the objects would.

#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace engine;

namespace {

// Round and Square share this base, so one lookup by Shape can match several components of
// different types.
class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
class Tagged { // an interface beside the component chain
public:
    virtual ~Tagged() = default;
};
class RoundTagged : public Round, public Tagged {};

class ComponentLookup : public ::testing::Test {
protected:
    // Declared before the world and therefore destroyed after it, so the registry outlives the
    // world built from it.
    Registry registry;
    std::unique_ptr<World> world;
    void SetUp() override {
        registerCoreTypes(registry);
        world = std::make_unique<World>(registry);
    }
};

TEST_F(ComponentLookup, SeesAddsDestructionsAndBaseTypes) {
    GameObject* o = world->createObject("o");
    EXPECT_EQ(o->getComponent<Shape>(), nullptr); // a miss is cached too ...
    auto* square = o->addComponent<Square>();
    EXPECT_EQ(o->getComponent<Shape>(), square); // ... and forgotten on an add
    auto* round = o->addComponent<RoundTagged>();
    EXPECT_EQ(o->getComponent<Round>(), round);
    // Tagged is the second base, so its pointer may differ from the component's own address; the
    // lookup must return the adjusted one.
    EXPECT_EQ(o->getComponent<Tagged>(), static_cast<Tagged*>(round));
    EXPECT_EQ(o->getComponents<Shape>(), (std::vector<Shape*>{square, round}));

    world->destroy(square);
    EXPECT_EQ(o->getComponent<Shape>(), square) << "destroyed at the end of the frame";
    // destroy only marks the component. The frame carries out the removal, and from then on the
    // lookups must skip it.
    world->frame(1.0f / 60);
    EXPECT_EQ(o->getComponent<Shape>(), round);
    EXPECT_EQ(o->getComponent<Square>(), nullptr);
    EXPECT_EQ(o->getComponents<Shape>(), (std::vector<Shape*>{round}));

    auto* again = o->addComponent<Square>();
    // A component added after a removal goes to the end of the order and does not take the place
    // of the old square.
    EXPECT_EQ(o->getComponents<Shape>(), (std::vector<Shape*>{round, again}));
    EXPECT_EQ(o->getComponent<Transform>(), nullptr) << "the transform is not a component";
}

TEST_F(ComponentLookup, ManyComponentsAndChildrenLookups) {
    GameObject* parent = world->createObject("parent");
    GameObject* child = world->createObject("child", parent);
    std::vector<Shape*> made;
    for (int i = 0; i < 70; ++i) // past the cache's 64 bits: the plain scan answers
        made.push_back(i % 2 ? static_cast<Shape*>(child->addComponent<Round>())
                             : child->addComponent<Square>());
    EXPECT_EQ(child->getComponent<Round>(), made[1]);
    EXPECT_EQ(child->getComponents<Shape>(), made);
    EXPECT_EQ(parent->getComponentInChildren<Round>(), made[1]);
    // The parent has no components, so this shows that the search upwards begins with the object
    // itself.
    EXPECT_EQ(child->getComponentInParent<Square>(), made[0]);
    EXPECT_EQ(parent->getComponentsInChildren<Shape>().size(), 70u);
    world->destroy(child);
    world->frame(1.0f / 60);
    // The same question had an answer above, so the parent's lookup must notice that its child has
    // gone.
    EXPECT_EQ(parent->getComponentInChildren<Round>(), nullptr);
}

TEST_F(ComponentLookup, MainCameraPrefersTheFirstTaggedActiveEnabledCamera) {
    EXPECT_EQ(world->mainCamera(), nullptr);
    GameObject* plain = world->createObject("plain");
    auto* first = plain->addComponent<Camera>();
    EXPECT_EQ(world->mainCamera(), first) << "untagged, but the only one";
    GameObject* a = world->createObject("a");
    a->setTag("MainCamera");
    auto* tagged = a->addComponent<Camera>();
    GameObject* b = world->createObject("b");
    b->setTag("MainCamera");
    auto* later = b->addComponent<Camera>();
    EXPECT_EQ(world->mainCamera(), tagged);
    // A camera can drop out in three ways, tried in turn: the component is disabled, its object is
    // inactive, or the tag is changed.
    tagged->enabled = false;
    EXPECT_EQ(world->mainCamera(), later);
    tagged->enabled = true;
    a->setActive(false);
    EXPECT_EQ(world->mainCamera(), later);
    b->setTag("Untagged");
    EXPECT_EQ(world->mainCamera(), first) << "no tagged one left: the first made";
    world->destroy(plain);
    world->frame(1.0f / 60);
    // With a inactive and plain gone, the camera of b is the only usable one left, so it is chosen
    // although it is no longer tagged.
    EXPECT_EQ(world->mainCamera(), later);
    a->setActive(true);
    // The tagged camera takes over again as soon as its object is active, without a frame in
    // between.
    EXPECT_EQ(world->mainCamera(), tagged);
}

TEST_F(ComponentLookup, CamerasOfCopiesAndInactiveTreesCount) {
    GameObject* hidden = world->createObject("hidden");
    hidden->setActive(false);
    // The holder itself stays active; it is the inactive parent that keeps its camera from being
    // chosen.
    GameObject* holder = world->createObject("holder", hidden);
    holder->setTag("MainCamera");
    auto* cam = holder->addComponent<Camera>();
    EXPECT_EQ(world->mainCamera(), nullptr);
    hidden->setActive(true);
    EXPECT_EQ(world->mainCamera(), cam);
    // Copied while the original is active, so there are two tagged cameras until the frame removes
    // the first.
    GameObject* copy = world->instantiate(*hidden);
    world->destroy(hidden);
    world->frame(1.0f / 60);
    ASSERT_NE(world->mainCamera(), nullptr);
    // Compares addresses: the camera found must belong to the copy, though the test never called
    // addComponent on it.
    EXPECT_EQ(&world->mainCamera()->gameObject(), copy->findChild("holder"));
}

} // namespace
