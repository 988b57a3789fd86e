// The UI system reads its canvases from the world's set, not from a scene walk: the order is
// the canvases' sortingOrder, then hierarchy order; nested, inactive, destroyed and template
// canvases are left out; a canvas made later, or activated later, joins.

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using testing_support::UiFixture;

class CanvasSet : public UiFixture {
protected:
    engine::Canvas* canvasOn(const std::string& name, int order,
                             engine::GameObject* parent = nullptr) {
        auto* c = world->createObject(name, parent)->addComponent<engine::Canvas>();
        c->sortingOrder = order;
        return c;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (engine::Canvas* c : world->system<engine::UiSystem>()->canvases(*world))
            out.push_back(c->gameObject().name());
        return out;
    }
};

TEST_F(CanvasSet, OrderedBySortingOrderThenHierarchy) {
    engine::GameObject* holder = world->createObject("holder");
    canvasOn("top", 5);
    canvasOn("second child", 0, holder);
    engine::Canvas* firstChild = canvasOn("first child", 0, holder);
    firstChild->transform().setSiblingIndex(0);
    canvasOn("back", -1);
    canvasOn("nested", -9, &canvas->gameObject()); // belongs to the fixture's canvas
    EXPECT_EQ(names(),
              (std::vector<std::string>{"back", "Canvas", "first child", "second child", "top"}));
}

TEST_F(CanvasSet, CanvasesAtDifferentDepthsOrderByTheirBranches) {
    // holder -> (a -> b -> "deep"), "shallow"; a later root holds "later root".
    engine::GameObject* holder = world->createObject("holder");
    engine::GameObject* a = world->createObject("a", holder);
    engine::GameObject* b = world->createObject("b", a);
    canvasOn("shallow", 3, holder);
    canvasOn("later root", 3);
    canvasOn("deep", 3, b);
    canvasOn("on holder", 3);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Canvas", "deep", "shallow", "later root", "on holder"}));
    a->transform().setSiblingIndex(1); // a's branch now after "shallow"
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Canvas", "shallow", "deep", "later root", "on holder"}));
}

TEST_F(CanvasSet, InactiveDestroyedAndLateCanvases) {
    engine::GameObject* off = world->createObject("off");
    off->setActive(false);
    canvasOn("sleeping", 1, off);
    EXPECT_EQ(names(), (std::vector<std::string>{"Canvas"}));
    off->setActive(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Canvas", "sleeping"}));
    world->destroy(&canvas->gameObject());
    EXPECT_EQ(names(), (std::vector<std::string>{"Canvas", "sleeping"})) << "until the frame ends";
    world->frame(1.0f / 60);
    EXPECT_EQ(names(), (std::vector<std::string>{"sleeping"}));
    world->instantiate(*off); // its canvas is on the copied child
    EXPECT_EQ(names(), (std::vector<std::string>{"sleeping", "sleeping"}));
}

} // namespace
