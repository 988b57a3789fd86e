// Pointer selection: presses on selectable objects select and unselect them; a press that no
// object claims unselects them all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RopeWorld.h"
#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace ropes_test;
using engine::Vec2;

namespace {

class Selection : public RopeWorld {
protected:
    // A 1 x 1 selectable box with a "Light" child and a small reaction area on its right half.
    ClassMouseSelectedObjects& selectable(const std::string& name, Vec2 at) {
        engine::GameObject* o = world->createObject(name);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
        o->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
        world->createObject("Light", o);
        engine::GameObject* area = world->createObject("areaMouseReact", o);
        // The circle spans 0.15 to 0.45 right of the centre. For an object at x = 3 that is 3.15
        // to 3.45, so a press at 3.3 hits it, while 2.7 is inside the box but outside the circle.
        area->transform().setLocalPosition({0.3f, 0, 0});
        auto* circle = area->addComponent<engine::CircleCollider2D>();
        circle->setRadius(0.15f);
        circle->setTrigger(true);
        // Added last, when the body, the colliders and both children are already there for it to
        // find.
        return *o->addComponent<ClassMouseSelectedObjects>();
    }
    void tap(Vec2 at) {
        // Press and release take a frame each, so the pointer is up again before the next tap.
        press(at);
        release(at);
    }
};

bool lit(const ClassMouseSelectedObjects& o) {
    return o.gameObject().findChild("Light")->activeSelf();
}

} // namespace

// The steps share one world and run in order, so each row's expectations depend on the selection
// left by the row before. The press poster is needed because presses on empty space are made known
// through its notification.
TEST_F(Selection, PressesSelectUnselectAndClearOnEmptySpace) {
    makeWorld();
    controller();
    addPressPoster();
    ClassMouseSelectedObjects& a = selectable("a", {-3, 0});
    ClassMouseSelectedObjects& b = selectable("b", {0, 0});
    ClassMouseSelectedObjects& onlyArea = selectable("onlyArea", {3, 0});
    // Both flags are set before the first frame runs, so the objects start with them in place.
    onlyArea.isMouseReactOnlyArea = true;
    ClassMouseSelectedObjects& never = selectable("never", {0, 3});
    never.isNoForeSelect = true;
    frames(2);

    struct Step {
        const char* what;
        Vec2 at;
        bool a, b, onlyArea;
        bool anySelected;
    };
    // Selection adds up: pressing b keeps a. Pressing a again then clears b as well, because a
    // press that only unselects is claimed by nobody. In the same way the press at 2.7, outside
    // the reaction area, drops b.
    const Step steps[] = {
        {"press a", {-3, 0}, true, false, false, true},
        {"press empty space", {0, -3}, false, false, false, false},
        {"press a", {-3, 0}, true, false, false, true},
        {"press b: a stays selected", {0, 0}, true, true, false, true},
        {"press a again: unselects it, and the press counts as empty space",
         {-3, 0},
         false,
         false,
         false,
         false},
        {"press b", {0, 0}, false, true, false, true},
        {"outside the reaction area: counts as empty space", {2.7f, 0}, false, false, false, false},
        {"inside the reaction area", {3.3f, 0}, false, false, true, true},
        {"the unselectable object: empty space", {0, 3}, false, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        tap(s.at);
        EXPECT_EQ(a.isSelected, s.a);
        EXPECT_EQ(lit(a), s.a);
        EXPECT_EQ(b.isSelected, s.b);
        EXPECT_EQ(onlyArea.isSelected, s.onlyArea);
        EXPECT_EQ(ClassMouseSelectedObjects::IsAnySelected, s.anySelected);
        EXPECT_FALSE(never.isSelected);
        EXPECT_FALSE(lit(never) && never.isSelected);
    }
    // Nothing is selected after the last row, yet a is listed: the list holds objects that can be
    // selected, not those that are.
    EXPECT_TRUE(ClassMouseSelectedObjects::ArrMouseSelectedObjects.contains(&a));
    EXPECT_FALSE(ClassMouseSelectedObjects::ArrMouseSelectedObjects.contains(&never));
}

// The flag is one static for all objects and does not count them. Unselecting b clears it although
// a is still selected, so a false flag does not prove that nothing is selected.
TEST_F(Selection, UnselectingEitherOfTwoClearsTheSharedFlag) {
    makeWorld();
    controller();
    ClassMouseSelectedObjects& a = selectable("a", {-3, 0});
    ClassMouseSelectedObjects& b = selectable("b", {0, 0});
    frames(2);
    a.setSelect();
    b.setSelect();
    b.setUnselect();
    EXPECT_TRUE(a.isSelected);
    EXPECT_FALSE(ClassMouseSelectedObjects::IsAnySelected);
}

TEST_F(Selection, NewLevelStartsWithNothingSelected) {
    makeWorld();
    // Set after SetUp() has reset the statics, so only controller() can clear it. No frame is run,
    // so it must happen while the components are being added.
    ClassMouseSelectedObjects::IsAnySelected = true; // left behind by the level before
    controller();
    EXPECT_FALSE(ClassMouseSelectedObjects::IsAnySelected);
}
