// The renderers' draw order is kept between frames: the search over the objects runs again only
// after the hierarchy, the active flags or the components changed, and the sort only when an
// enabled flag, a sorting layer or an order in layer changed. Each kind of change must give the
// order a full search and sort would give, and an unchanged frame must neither search nor sort.

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

using namespace engine;
using testing_support::RenderFixture;

namespace {

class DrawOrder : public RenderFixture {
protected:
    RenderSystem* rs = nullptr;
    // Two roots with children, and a lone sprite; all on Default at order 0 unless a case moves
    // them.
    SpriteRenderer *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr, *b1 = nullptr,
                   *c = nullptr;

    void SetUp() override {
        RenderFixture::SetUp();
        world->addSystem<SortingLayers>(std::vector<std::string>{"Back", "Default", "Front"});
        open(32, 32);
        rs = world->system<RenderSystem>();
        a = sprite("a");
        a1 = sprite("a1", &a->gameObject());
        a2 = sprite("a2", &a->gameObject());
        b = sprite("b");
        b1 = sprite("b1", &b->gameObject());
        c = sprite("c");
    }
    SpriteRenderer* sprite(const std::string& name, GameObject* parent = nullptr) {
        return world->createObject(name, parent)->addComponent<SpriteRenderer>();
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (Renderer* r : rs->drawOrder(*world))
            out.push_back(r->gameObject().name());
        return out;
    }
};

TEST_F(DrawOrder, EveryKindOfChangeGivesTheOrderOfAFullSearch) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> want;
    };
    const Change changes[] = {
        {"nothing", [] {}, {"a", "a1", "a2", "b", "b1", "c"}},
        {"order in layer", [&] { a->sortingOrder = 2; }, {"a1", "a2", "b", "b1", "c", "a"}},
        {"sorting layer", [&] { c->sortingLayer = "Back"; }, {"c", "a1", "a2", "b", "b1", "a"}},
        {"disabled", [&] { a1->enabled = false; }, {"c", "a2", "b", "b1", "a"}},
        {"enabled again", [&] { a1->enabled = true; }, {"c", "a1", "a2", "b", "b1", "a"}},
        {"deactivated", [&] { b->gameObject().setActive(false); }, {"c", "a1", "a2", "a"}},
        {"activated", [&] { b->gameObject().setActive(true); }, {"c", "a1", "a2", "b", "b1", "a"}},
        {"reparented",
         [&] { b1->transform().setParent(&a1->transform()); },
         {"c", "a1", "b1", "a2", "b", "a"}},
        {"sibling order",
         [&] { a2->transform().setSiblingIndex(0); },
         {"c", "a2", "a1", "b1", "b", "a"}},
        {"destroyed",
         [&] {
             world->destroy(&a1->gameObject()); // takes b1, now its child, with it
             world->frame(1.0f / 60.0f);
         },
         {"c", "a2", "b", "a"}},
        {"renderer removed",
         [&] {
             world->destroy(a2);
             world->frame(1.0f / 60.0f);
         },
         {"c", "b", "a"}},
        {"renderer added", [&] { sprite("d", &b->gameObject()); }, {"c", "b", "d", "a"}},
        {"layer back to Default", [&] { c->sortingLayer = "Default"; }, {"b", "d", "c", "a"}},
    };
    names();
    for (const Change& ch : changes) {
        uint64_t searches = rs->drawerSearches(), sorts = rs->drawerSorts();
        ch.apply();
        EXPECT_EQ(names(), ch.want) << ch.what;
        if (std::string(ch.what) == "nothing") {
            EXPECT_EQ(rs->drawerSearches(), searches) << "an unchanged frame searches nothing";
            EXPECT_EQ(rs->drawerSorts(), sorts) << "an unchanged frame sorts nothing";
        }
        // A full search and sort gives the same.
        std::vector<std::string> kept = names();
        world->touchLayout();
        EXPECT_EQ(names(), kept) << ch.what;
        EXPECT_GT(rs->drawerSearches(), searches) << ch.what;
    }
}

TEST_F(DrawOrder, FieldChangesSortAgainWithoutASearch) {
    names();
    uint64_t searches = rs->drawerSearches(), sorts = rs->drawerSorts();
    b->sortingOrder = -1;
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a", "a1", "a2", "b1", "c"}));
    c->enabled = false;
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a", "a1", "a2", "b1"}));
    EXPECT_EQ(rs->drawerSearches(), searches);
    EXPECT_EQ(rs->drawerSorts(), sorts + 2);
    names();
    EXPECT_EQ(rs->drawerSorts(), sorts + 2);
}

} // namespace
