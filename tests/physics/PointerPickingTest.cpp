// Pointer presses on colliders: topmost pick, child colliders, drag and release.

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {
namespace {

// Records each pointer event as "name event" and answers with handles: true takes the event, false
// lets it pass on to the next receiver.
class PointerLog : public Behaviour {
public:
    // Borrowed from the fixture and not checked for null, so listen() sets it before any frame
    // runs.
    std::vector<std::string>* log = nullptr;
    bool handles = true;
    void note(const char* what) { log->push_back(gameObject().name() + " " + what); }
    // The comma runs note() first and returns handles, so a declined event is logged too.
    bool onPointerDown() override { return note("down"), handles; }
    bool onPointerUp() override { return note("up"), handles; }
    bool onPointerUpAsButton() override { return note("click"), handles; }
    bool onPointerDrag() override { return note("drag"), handles; }
};

class PointerPickingTest : public PhysicsFixture {
protected:
    PointerPickingTest() {
        GameObject* cam = world->createObject("camera");
        cam->setTag("MainCamera");
        camera = cam->addComponent<Camera>();
    }
    GameObject* target(const char* name, Vec2 at, Vec2 size, bool handles = true) {
        GameObject* o = world->createObject(name);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider2D>()->setSize(size);
        listen(o, handles);
        return o;
    }
    void listen(GameObject* o, bool handles = true) {
        auto* l = o->addComponent<PointerLog>();
        l->log = &log;
        l->handles = handles;
    }
    // The order matters: beginFrame opens the input frame, the event is put into it, and
    // world->frame then delivers it. The action is a pointer to an Input method such as
    // pointerDown, given the point after the camera has turned it into screen coordinates.
    void frame(void (Input::*action)(Vec2), Vec2 worldPoint) {
        world->input().beginFrame();
        (world->input().*action)(camera->worldToScreen(worldPoint));
        world->frame(1 / 60.0f);
    }
    // Frames without a new event, so a pressed pointer stays pressed where it was.
    void hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            world->input().beginFrame();
            world->frame(1 / 60.0f);
        }
    }
    Camera* camera = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerPickingTest, PressGoesToTheTopmostCollider) {
    target("under", {0, 0}, {2, 2});
    target("over", {0.5f, 0}, {2, 2});
    // At x = 0.2 both boxes are hit, as under spans -1 to 1 and over spans -0.5 to 1.5. With no
    // pickOrder set, the one made later wins.
    frame(&Input::pointerDown, {0.2f, 0});
    frame(&Input::pointerUp, {0.2f, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"over down", "over click", "over up"}));

    log.clear();
    // The higher number wins: under now gives 10 against 0 and takes the press, although it was
    // made first.
    physics->pickOrder = [](const GameObject& o) { return o.name() == "under" ? 10 : 0; };
    frame(&Input::pointerDown, {0.2f, 0});
    EXPECT_EQ(log, std::vector<std::string>{"under down"});
    frame(&Input::pointerDown, {-0.8f, 0}) /* still held: no new press */;
    EXPECT_EQ(log.back(), "under drag");
}

TEST_F(PointerPickingTest, DragEveryHeldFrameThenUpWithClickOnlyOverTheObject) {
    GameObject* button = target("button", {0, 0}, {1, 1});
    frame(&Input::pointerDown, {0, 0});
    // One drag for each held frame, three in all. The frames of the press and of the release bring
    // none.
    hold(3);
    frame(&Input::pointerUp, {0.3f, 0.3f});
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button drag", "button drag",
                                             "button drag", "button click", "button up"}));
    EXPECT_EQ(physics->pressedObject(), nullptr);

    log.clear();
    frame(&Input::pointerDown, {0, 0});
    EXPECT_EQ(physics->pressedObject(), button);
    // The move leaves the button, whose edge is at 0.5, but the press still belongs to it: it gets
    // the drag and the up, and misses only the click.
    frame(&Input::pointerMove, {3, 0});
    frame(&Input::pointerUp, {3, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button drag", "button up"}));

    log.clear();
    // The release lands on the button, yet it hears nothing, because the object is chosen at the
    // press.
    frame(&Input::pointerDown, {4, 4});
    frame(&Input::pointerUp, {0, 0});
    EXPECT_TRUE(log.empty()) << "a press on nothing goes nowhere";
}

TEST_F(PointerPickingTest, ChildColliderDeliversToItsObjectThenToTheBody) {
    struct Case {
        const char* what;
        bool childListens, childHandles;
        // Whoever takes the down also gets the click and the up. A child that declines therefore
        // logs only its down, and the rest goes to the anchor.
        std::vector<std::string> expect;
    } cases[] = {
        {"child without behaviours", false, false, {"anchor down", "anchor click", "anchor up"}},
        {"child that handles",
         true,
         true,
         {"areaMouseReact down", "areaMouseReact click", "areaMouseReact up"}},
        {"child that declines",
         true,
         false,
         {"areaMouseReact down", "anchor down", "anchor click", "anchor up"}},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject* anchor = world->createObject("anchor");
        anchor->transform().setPosition({0, 0});
        anchor->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        anchor->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
        listen(anchor);
        // The child has a collider but no body of its own, so its circle counts towards the
        // anchor's body, which is where an event goes when the child does not take it.
        GameObject* area = world->createObject("areaMouseReact", anchor);
        auto* reach = area->addComponent<CircleCollider2D>();
        reach->setRadius(1.5f);
        reach->setTrigger(true);
        if (c.childListens)
            listen(area, c.childHandles);
        frame(&Input::pointerDown, {1, 0}); // inside the area, outside the anchor's box
        frame(&Input::pointerUp, {1, 0});
        EXPECT_EQ(log, c.expect) << c.what;
        // Removed, with a frame run, before the next case builds another anchor at the same place.
        world->destroy(anchor);
        world->frame(1 / 60.0f);
    }
}

TEST_F(PointerPickingTest, InactiveAndDisabledReceiversAreSkipped) {
    GameObject* a = target("a", {0, 0}, {1, 1});
    // The collider is still there to be hit, but its only receiver is disabled.
    a->getComponent<PointerLog>()->setEnabled(false);
    frame(&Input::pointerDown, {0, 0});
    frame(&Input::pointerUp, {0, 0});
    EXPECT_TRUE(log.empty());
    a->setActive(false);
    // Now the reverse: the receiver is enabled while its object is inactive, so silence can only
    // come from the object.
    a->getComponent<PointerLog>()->setEnabled(true);
    frame(&Input::pointerDown, {0, 0});
    EXPECT_TRUE(log.empty()) << "its collider left with it";
}

} // namespace
} // namespace physics_test
