// Canvas scaling and element layout: the reference resolution scales to fit the screen
// (1280 x 720, 2340 x 1080), anchors pin elements to the screen's edges, stretched elements
// follow the parent's size, and moving an element's Transform moves its anchored position.
// The canvas remembers its scale factor and a rectangle its last layout's inputs; a change of
// any of them is seen by the next layout. A whole canvas is skipped while nothing its layout
// reads has changed; each kind of change makes the next pass walk it again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "UiFixture.h"

using namespace engine;

namespace {

// One row of the scaling test: a screen, the camera's half-height and the canvas settings, with
// the scale worked out by hand from a reference of 1920 x 1080. The rows whose mode is not
// MatchWidthOrHeight pass 0 for match.
struct ScaleCase {
    int width, height;
    float cameraHalfHeight;
    ScreenMatchMode mode;
    float match;
    float scale; // expected screen pixels per canvas unit
};

class CanvasScaling : public testing_support::UiFixture,
                      public ::testing::WithParamInterface<ScaleCase> {};

// Checks one scale along three paths: the canvas's own numbers, the screen pixels where two pinned
// elements land, and the world size of a canvas unit. The pixel checks go through the laid-out
// Transforms and the camera, so they also catch a canvas that reports the right scale but is
// placed or scaled wrongly.
TEST_P(CanvasScaling, FitsTheReferenceResolutionAndPinsCorners) {
    const ScaleCase& c = GetParam();
    world->screen() = {c.width, c.height};
    camera->orthographicSize = c.cameraHalfHeight;
    canvas->screenMatchMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    // The scale and the size are read before any layout has run with these settings, so both must
    // follow the fields at once. At 1280 x 720 the scale is 720 / 1080 = 0.667 and the width 1280
    // / 0.667 = 1920 units.
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->size().x, c.width / c.scale, 1e-2f);
    EXPECT_NEAR(canvas->size().y, c.height / c.scale, 1e-2f);

    // A 100 x 50 element in the top-right corner, and one centred at the bottom.
    UIRect* corner = element("corner", {0, 0}, {100, 50});
    // With both anchors and the pivot at (1, 1) and an anchored position of zero, the element's
    // top-right corner falls exactly on the canvas's.
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    corner->setPivot({1, 1});
    UIRect* bottom = element("bottom", {0, 20}, {300, 40});
    bottom->setAnchorMin({0.5f, 0});
    bottom->setAnchorMax({0.5f, 0});
    bottom->setPivot({0.5f, 0});
    world->system<UiSystem>()->layout(*world);

    // A rectangle's area is in the element's local space, so a corner goes through the Transform
    // into the world and then through the camera to pixels.
    auto screen = [&](const UIRect* r, Vec2 local) {
        return camera->worldToScreen(r->transform().transformPoint(local));
    };
    UiRectArea a = corner->rect();
    Vec2 topRight = screen(corner, {a.xMax(), a.yMax()});
    Vec2 bottomLeft = screen(corner, {a.xMin, a.yMin});
    EXPECT_NEAR(topRight.x, c.width, 0.05f);
    // Screen rows count down from the top, so the top edge is row 0 and the bottom-left corner has
    // the larger y.
    EXPECT_NEAR(topRight.y, 0, 0.05f);
    EXPECT_NEAR(topRight.x - bottomLeft.x, 100 * c.scale, 0.05f);
    EXPECT_NEAR(bottomLeft.y - topRight.y, 50 * c.scale, 0.05f);

    UiRectArea b = bottom->rect();
    Vec2 base = screen(bottom, {b.center().x, b.yMin});
    EXPECT_NEAR(base.x, c.width / 2.0f, 0.05f);
    // The element's lower edge stands 20 canvas units above the screen's bottom. At 1280 x 720
    // that is 13.3 pixels, so row 706.7.
    EXPECT_NEAR(base.y, c.height - 20 * c.scale, 0.05f);

    // The canvas follows the camera into the world.
    EXPECT_NEAR(canvas->worldUnitsPerCanvasUnit(), c.scale * 2 * c.cameraHalfHeight / c.height,
                1e-6f);
}

// Match 1 takes the height ratio, 0 the width ratio, and 0.5 their geometric mean: for 2340 x 1080
// the ratios are 1.219 and 1, which gives 1.104. Expand takes the smaller ratio and Shrink the
// larger: 1024 x 768 has 0.533 and 0.711, so the two modes give different answers there.
// ConstantPixelSize does not look at the reference.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        ScaleCase{1280, 720, 5.4f, ScreenMatchMode::MatchWidthOrHeight, 1, 720.0f / 1080},
        ScaleCase{2340, 1080, 3.8f, ScreenMatchMode::MatchWidthOrHeight, 1, 1.0f},
        ScaleCase{2340, 1080, 3.8f, ScreenMatchMode::MatchWidthOrHeight, 0, 2340.0f / 1920},
        ScaleCase{2340, 1080, 3.8f, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
                  std::sqrt(2340.0f / 1920)},
        ScaleCase{2340, 1080, 3.8f, ScreenMatchMode::Expand, 0, 1.0f},
        ScaleCase{1024, 768, 4.6f, ScreenMatchMode::Expand, 0, 1024.0f / 1920},
        ScaleCase{2340, 1080, 3.8f, ScreenMatchMode::Shrink, 0, 2340.0f / 1920},
        ScaleCase{1024, 768, 4.6f, ScreenMatchMode::Shrink, 0, 768.0f / 1080},
        ScaleCase{1280, 720, 4.275f, ScreenMatchMode::ConstantPixelSize, 0, 1.0f}));

class Layout : public testing_support::UiFixture {
protected:
    // A panel near the canvas's top-right corner and an item stretched over its top-right
    // quarter.
    std::pair<UIRect*, UIRect*> panelWithItem(const std::string& name) {
        // The anchors are set after the element is made, which leaves its anchored position and
        // size delta as given. The item's anchors span half of the 400 x 200 panel each way, 200 x
        // 100, and its negative size delta trims that to 180 x 90.
        UIRect* panel = element(name + " panel", {-250, -150}, {400, 200});
        panel->setAnchorMin({1, 1});
        panel->setAnchorMax({1, 1});
        UIRect* item = element(name + " item", {-10, -5}, {-20, -10}, &panel->gameObject());
        item->setAnchorMin({0.5f, 0.5f});
        item->setAnchorMax({1, 1});
        return {panel, item};
    }
};

TEST_F(Layout, HundredCanvasUnitsPerWorldUnitAtTheReferenceHeight) {
    // 1080 canvas units tall over a camera of half-height 5.4.
    world->system<UiSystem>()->layout(*world);
    // 2 x 5.4 world units of camera height over 1080 canvas units is 0.01, so the element at (250,
    // -100) below must stand at (2.5, -1).
    EXPECT_NEAR(canvas->worldUnitsPerCanvasUnit(), 0.01f, 1e-7f);
    UIRect* r = element("r", {250, -100}, {10, 10});
    world->system<UiSystem>()->layout(*world);
    Vec3 p = r->transform().position();
    EXPECT_NEAR(p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(p.y, -1.0f, 1e-5f);
}

TEST_F(Layout, StretchedElementsFollowTheirParentAndMovesAreKept) {
    UIRect* panel = element("panel", {0, 0}, {800, 400});
    UIRect* fill = element("fill", {0, 0}, {-40, -20}, &panel->gameObject());
    fill->setAnchorMin({0, 0});
    fill->setAnchorMax({1, 1});
    // A stretched size is the parent's size times the anchor span, plus the size delta: 800 - 40 =
    // 760 and 400 - 20 = 380. No layout has run yet, so the size comes from the current fields,
    // and the parent's new size below shows up in the same way.
    EXPECT_NEAR(fill->size().x, 760, 1e-3f);
    EXPECT_NEAR(fill->size().y, 380, 1e-3f);
    panel->setSizeDelta({1000, 500});
    EXPECT_NEAR(fill->size().x, 960, 1e-3f);
    fill->setSize({500, 100});
    // setSize turns the wanted size back into a size delta against the parent's current size: 500
    // - 1000 = -500.
    EXPECT_NEAR(fill->sizeDelta().x, -500, 1e-3f);
    EXPECT_NEAR(fill->size().y, 100, 1e-3f);

    // A slide written through the Transform (as a tween does) becomes the anchored position,
    // and stays when the layout runs again.
    UiSystem* ui = world->system<UiSystem>();
    // The panel has to be placed once before it is moved; the next layout can only tell a move
    // from a first placing by comparing with what it last wrote.
    ui->layout(*world);
    Vec3 before = panel->transform().position();
    panel->transform().setPosition({before.x, before.y - 2.0f, before.z}); // 200 units down
    ui->layout(*world);
    EXPECT_NEAR(panel->anchoredPosition().y, -200, 1e-2f);
    EXPECT_NEAR(panel->transform().position().y, before.y - 2.0f, 1e-4f);
    // A further pass must neither add the move a second time nor put the panel back to its old
    // place.
    ui->layout(*world);
    EXPECT_NEAR(panel->transform().position().y, before.y - 2.0f, 1e-4f);

    // A new screen size moves the canvas edges but keeps the anchored position.
    UIRect* corner = element("corner", {-10, -10}, {20, 20});
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    ui->layout(*world);
    // The canvas is 1920 units wide here, so the corner element stands at 960 - 10 = 950 from its
    // centre.
    float x1280 = corner->transform().localPosition().x;
    world->screen() = {1920, 1080};
    ui->layout(*world);
    EXPECT_NEAR(corner->anchoredPosition().x, -10, 1e-4f);
    EXPECT_NEAR(corner->transform().localPosition().x, x1280, 1e-3f); // 16:9 both: same units
    world->screen() = {2340, 1080};
    ui->layout(*world);
    // At 2340 x 1080 the scale is 1 and the canvas 2340 units wide, so the same anchored position
    // now gives 1170 - 10 = 1160.
    EXPECT_NEAR(corner->transform().localPosition().x, 2340 / 2.0f - 10, 1e-3f);
}

TEST_F(Layout, TheRememberedScaleFollowsTheScreenAndTheCanvasFields) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, so their order matters: each one starts from the fields the earlier
    // ones left. The factors run 1, 1.219, 1.828, 1.5, 0.8, 1 and 2.5. Expand gives 1.5, for
    // example, because the screen is 2340 x 1080 and the reference already 1280 x 720 by then. A
    // new entry must move the factor from wherever the one before it left it.
    const Change changes[] = {
        {"screen",
         [&] {
             world->screen() = {2340, 1080};
         }},
        {"match", [&] { canvas->matchWidthOrHeight = 0; }},
        {"reference",
         [&] {
             canvas->referenceResolution = {1280, 720};
         }},
        {"mode", [&] { canvas->screenMatchMode = ScreenMatchMode::Expand; }},
        {"screen again",
         [&] {
             world->screen() = {1024, 768};
         }},
        {"constant mode", [&] { canvas->screenMatchMode = ScreenMatchMode::ConstantPixelSize; }},
        {"constant", [&] { canvas->constantScaleFactor = 2.5f; }},
    };
    // Reading the factor before the first change makes the canvas remember one, so a value that is
    // not refreshed would show up below.
    float last = canvas->scaleFactor();
    for (const Change& c : changes) {
        c.apply();
        float now = canvas->scaleFactor();
        EXPECT_EQ(now, canvas->scaleFactorFor(world->screen())) << c.what;
        // Without this a change that leaves the factor alone would pass even if the canvas had not
        // noticed it.
        EXPECT_NE(now, last) << c.what; // each change moves the factor
        EXPECT_NEAR(canvas->size().x, world->screen().width / now, 1e-3f) << c.what;
        last = now;
    }
}

TEST_F(Layout, EveryInputOfARectangleIsSeenByTheNextLayout) {
    UiSystem* ui = world->system<UiSystem>();
    auto make = [&](const std::string& name) { return panelWithItem(name); };
    // Copies the layout fields but not the Transform, so the twin's place comes from its own first
    // layout and not from the element it is compared with.
    auto copyFields = [](const UIRect& from, UIRect& to) {
        to.setAnchorMin(from.anchorMin());
        to.setAnchorMax(from.anchorMax());
        to.setPivot(from.pivot());
        to.setAnchoredPosition(from.anchoredPosition());
        to.setSizeDelta(from.sizeDelta());
    };
    struct Change {
        const char* what;
        std::function<void(UIRect& panel, UIRect& item)> apply;
    };
    // The changes to the panel or item touch only that case's own pair. The screen and the
    // reference belong to the whole world and stay changed, which is why they stand last.
    const Change changes[] = {
        {"anchored position",
         [](UIRect&, UIRect& i) {
             i.setAnchoredPosition({-30, -15});
         }},
        {"anchor min",
         [](UIRect&, UIRect& i) {
             i.setAnchorMin({0, 0});
         }},
        {"anchor max",
         [](UIRect&, UIRect& i) {
             i.setAnchorMax({0.5f, 1});
         }},
        {"pivot",
         [](UIRect&, UIRect& i) {
             i.setPivot({0, 0.5f});
         }},
        {"parent size",
         [](UIRect& p, UIRect&) {
             p.setSizeDelta({600, 300});
         }},
        {"parent anchors",
         [](UIRect& p, UIRect&) {
             p.setAnchorMin({0, 0});
             p.setAnchorMax({0, 0});
         }},
        {"parent pivot",
         [](UIRect& p, UIRect&) {
             p.setPivot({1, 0});
         }},
        {"screen",
         [this](UIRect&, UIRect&) {
             world->screen() = {2340, 1080};
         }},
        {"canvas reference",
         [this](UIRect&, UIRect&) {
             canvas->referenceResolution = {800, 600};
         }},
    };
    int n = 0;
    for (const Change& c : changes) {
        auto [panel, item] = make("case" + std::to_string(n++));
        // This pass gives the item remembered inputs; without it the pass after the change would
        // be a first placing and would prove nothing about noticing changes.
        ui->layout(*world);
        Vec3 was = item->transform().position();
        c.apply(*panel, *item);
        ui->layout(*world);
        // A twin with the same fields, laid out for the first time, lands on the same spot.
        auto [twinPanel, twinItem] = make("twin" + std::to_string(n));
        // The fields are copied before the twin is laid out, so it has no earlier inputs that
        // could hide a mistake. The pass that places it also runs over the changed item again,
        // which must stay where it is.
        copyFields(*panel, *twinPanel);
        copyFields(*item, *twinItem);
        ui->layout(*world);
        Vec3 now = item->transform().position(), twin = twinItem->transform().position();
        EXPECT_NEAR(now.x, twin.x, 1e-5f) << c.what;
        EXPECT_NEAR(now.y, twin.y, 1e-5f) << c.what;
        // Comparing with the twin alone would accept a change that has no effect on the item, so
        // each case must also show a real move.
        EXPECT_TRUE(std::abs(now.x - was.x) > 1e-4f || std::abs(now.y - was.y) > 1e-4f)
            << c.what << ": the change moves the item";
    }

    // A move through the Transform after a layout that changed nothing is still kept.
    auto [panel, item] = make("moved");
    // The second pass has nothing to do. It must still leave the remembered position in order, so
    // that the move written next is measured from the right place.
    ui->layout(*world);
    ui->layout(*world);
    item->transform().setLocalPosition(item->transform().localPosition() + Vec3{7, 0, 0});
    ui->layout(*world);
    // The move of 7 local units is added to the anchored position: -10 + 7 = -3.
    EXPECT_NEAR(item->anchoredPosition().x, -3, 1e-4f);
}

// Each case makes its own small scene, lets it settle until a pass walks no tree, applies one
// change and expects exactly one walk. A forced walk then has to agree with the result, and the
// pass after it must skip again. This catches both a change that goes unnoticed and a canvas that
// keeps being laid out for no reason.
TEST_F(Layout, AnUnchangedCanvasIsSkippedAndEveryKindOfChangeIsSeen) {
    UiSystem* ui = world->system<UiSystem>();
    struct Scene {
        UIRect* panel;
        UIRect* item;
        GameObject* plain; // a child of the panel without a rectangle, holding one
        UIRect* inner;
    };
    auto make = [&](const std::string& name) {
        auto [panel, item] = panelWithItem(name);
        GameObject* plain = world->createObject(name + " plain", &panel->gameObject());
        UIRect* inner = element(name + " inner", {5, 5}, {10, 10}, plain);
        inner->setAnchorMin({1, 1});
        inner->setAnchorMax({1, 1});
        return Scene{panel, item, plain, inner};
    };
    struct Change {
        const char* what;
        std::function<void(Scene&)> apply;
        // Rows that leave this out get true. False is for a change that must cause a walk but
        // leaves both watched rectangles where they were.
        bool moves = true; // the item (or the inner rectangle) ends up elsewhere
    };
    const Change changes[] = {
        {"a field",
         [](Scene& s) {
             s.item->setAnchoredPosition({-30, -15});
         }},
        {"the parent's size",
         [](Scene& s) {
             s.panel->setSizeDelta({600, 300});
         }},
        {"the parent's size through setSize",
         [](Scene& s) {
             s.panel->setSize({500, 260});
         }},
        {"the Transform moved (a tween)",
         [](Scene& s) {
             // Writes only the Transform and no UIRect field, so the skip has to notice Transform
             // writes as well.
             s.item->transform().setLocalPosition(s.item->transform().localPosition() +
                                                  Vec3{7, 0, 0});
         }},
        {"the Transform moved in world space",
         [](Scene& s) {
             s.item->transform().setPosition(s.item->transform().position() + Vec3{0, 0.1f, 0});
         }},
        {"reparented to the canvas",
         [this](Scene& s) { s.item->transform().setParent(&canvas->transform(), false); }},
        {"a rectangle added to the plain object",
         [](Scene& s) {
             // The inner rectangle is pinned to the top-right corner of what it stands in, so
             // giving its plain parent a 40 x 40 rectangle moves it. The item, a sibling of the
             // plain object, does not depend on this.
             UIRect* r = s.plain->addComponent<UIRect>();
             r->setSizeDelta({40, 40});
         }},
        {"the parent's rectangle destroyed",
         [this](Scene& s) {
             // Destroys the component and not its object, so the item and the plain object live on
             // under a parent without a rectangle. The scene's panel pointer must not be used
             // after the frame below.
             world->destroy(s.panel);
             world->frame(1.0f / 60.0f); // the removal happens at the frame's end
         }},
        {"a new rectangle under the panel",
         [this](Scene& s) {
             // A new sibling and a new order among the children do not move the item or the inner
             // rectangle, but the tree has changed and must be walked.
             element("new", {0, 0}, {10, 10}, &s.panel->gameObject());
             s.item->transform().setSiblingIndex(5);
         },
         false},
        {"the screen",
         [this](Scene&) {
             world->screen() = {2340, 1080};
         }},
        {"the canvas's reference",
         [this](Scene&) {
             canvas->referenceResolution = {800, 600};
         }},
    };
    int n = 0;
    for (const Change& c : changes) {
        // The last two changes alter the screen and the reference, which outlive a case, so each
        // case puts them back before its scene is made and measured.
        world->screen() = {1280, 720};
        canvas->referenceResolution = {1920, 1080};
        Scene s = make("case" + std::to_string(n++));
        // Kept apart: a change may destroy the panel's rectangle (its object stays).
        GameObject* panelObject = &s.panel->gameObject();
        // One change moves the item out of the panel to the canvas, so destroying the panel's
        // object would not always take the item with it. The clean-up needs the item's own object.
        GameObject* itemObject = &s.item->gameObject();
        // The first pass places the new scene and the second finds nothing to do. Only from that
        // settled state does a count of 1 later show that the change itself was noticed.
        ui->layout(*world);
        ui->layout(*world);
        EXPECT_EQ(ui->treesLaidOut(), 0) << c.what << ": nothing changed since the last pass";
        Vec3 itemWas = s.item->transform().position();
        Vec3 innerWas = s.inner->transform().position();
        c.apply(s);
        if (!s.item->isAlive())
            continue;
        ui->layout(*world);
        EXPECT_EQ(ui->treesLaidOut(), 1) << c.what;
        Vec3 item = s.item->transform().position(), inner = s.inner->transform().position();
        // The same as a pass that walks every tree.
        world->touchLayout();
        // No field has changed since the last pass, so this walk comes from touchLayout alone. The
        // positions are compared exactly, without a tolerance: a repeated walk may not drift.
        ui->layout(*world);
        EXPECT_EQ(ui->treesLaidOut(), 1) << c.what;
        EXPECT_EQ(s.item->transform().position(), item) << c.what;
        EXPECT_EQ(s.inner->transform().position(), inner) << c.what;
        if (c.moves) {
            EXPECT_TRUE(item != itemWas || inner != innerWas) << c.what << ": the change moves";
        }
        // Taking a moved Transform into the anchored position writes to the rectangle itself; that
        // must not count as a new change, or the canvas would be walked again on each pass.
        ui->layout(*world);
        EXPECT_EQ(ui->treesLaidOut(), 0) << c.what << ": settled again";
        // Both objects can be destroyed one after the other, even when the item is a child of the
        // panel, because the removal waits for the end of the frame below.
        world->destroy(panelObject);
        world->destroy(itemObject);
        world->frame(1.0f / 60.0f);
    }
}

TEST_F(Layout, ATreeHoldingAnotherCanvasIsLaidOutEveryPass) {
    UiSystem* ui = world->system<UiSystem>();
    UIRect* panel = element("panel", {0, 0}, {400, 200});
    GameObject* nested = world->createObject("nested", &panel->gameObject());
    Canvas* inner = nested->addComponent<Canvas>();
    UIRect* item = element("item", {0, 0}, {10, 10}, nested);
    // Pinned to the nested canvas's corner, the item's local position depends on that canvas's
    // size, which makes a change of its reference visible.
    item->setAnchorMin({1, 1});
    item->setAnchorMax({1, 1});
    ui->layout(*world);
    Vec3 was = item->transform().localPosition();
    // The nested canvas's own fields are not tracked: its size changes, and the item follows.
    inner->referenceResolution = {960, 540};
    ui->layout(*world);
    // One tree and not two: the nested canvas is laid out as part of the outer canvas's tree and
    // is not counted by itself.
    EXPECT_EQ(ui->treesLaidOut(), 1);
    EXPECT_NE(item->transform().localPosition(), was);
}

TEST_F(Layout, APlacedCanvasFollowsEveryChangeUpItsParentsAndOfTheCamera) {
    UiSystem* ui = world->system<UiSystem>();
    // Two levels of parents, so that a change to the holder has to reach the canvas through an
    // object that did not change itself.
    GameObject* holder = world->createObject("holder");
    GameObject* middle = world->createObject("middle", holder);
    canvas->transform().setParent(&middle->transform(), false);
    Transform& cam = camera->transform();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // These changes pile up as well: the later rows run under a parent that is already moved,
    // turned and scaled, until the last one takes the canvas out to the root.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a parent moved",
         [&] {
             holder->transform().setLocalPosition({3, -2, 0});
         }},
        {"a parent turned", [&] { middle->transform().setLocalRotation(20); }},
        {"a parent scaled",
         [&] {
             holder->transform().setLocalScale({2, 0.5f, 1});
         }},
        {"a parent's pose written by physics",
         [&] {
             // Physics writes a pose through its own call and not through the ordinary setters, so
             // that path needs a row of its own.
             middle->transform().setPoseFromPhysics({1, 1}, 5);
         }},
        {"the canvas moved",
         [&] {
             // Unlike an element's move, which is kept as its anchored position, a move of the
             // canvas itself is undone: the next layout puts it back at the camera's centre.
             canvas->transform().setLocalPosition({9, 9, 0});
         }},
        {"the camera moved",
         [&] {
             cam.setPosition({-4, 2, -10});
         }},
        {"the camera zoomed", [&] { camera->orthographicSize = 3; }},
        {"the screen",
         [&] {
             world->screen() = {800, 600};
         }},
        {"reparented to the root", [&] { canvas->transform().setParent(nullptr, false); }},
    };
    ui->layout(*world);
    for (const Change& c : changes) {
        // Settles the canvas before each change, so that the pass after it has only that change to
        // react to.
        ui->layout(*world);
        c.apply();
        ui->layout(*world);
        // Where a placing from scratch puts it: at the camera's centre, unturned, at the scale.
        Transform& t = canvas->transform();
        // Read after the change, since the zoom and the screen size alter it. At 800 x 600 with
        // half-height 3 a screen pixel is 6 / 600 = 0.01 world units, times the canvas's scale.
        float k = canvas->worldUnitsPerCanvasUnit();
        EXPECT_NEAR(t.position().x, camera->center().x, 1e-4f) << c.what;
        EXPECT_NEAR(t.position().y, camera->center().y, 1e-4f) << c.what;
        EXPECT_NEAR(t.rotation(), 0, 1e-4f) << c.what;
        // Both axes are checked because the holder scales by 2 and 0.5: the canvas's own scale has
        // to undo a different factor on each.
        EXPECT_NEAR(t.lossyScale().x, k, 1e-6f) << c.what;
        EXPECT_NEAR(t.lossyScale().y, k, 1e-6f) << c.what;
    }
}

} // namespace
