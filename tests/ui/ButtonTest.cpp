// Buttons: a click is a press and a release over the same interactable button; a release
// elsewhere is a release without a click; buttons that are not interactable hear nothing.
// The topmost raycast target decides, bindings call named methods, raw handlers hear all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UIText.h"

using namespace engine;

namespace {

// What one button reported. The default comparison lets a whole set be checked at once, and an
// empty {} means that nothing was heard.
struct Counts {
    int press = 0, release = 0, click = 0;
    bool operator==(const Counts&) const = default;
};

// The callbacks hold a reference to the counts, so the counts must outlive every pointer event
// sent to the button.
void listen(UIButton* b, Counts& c) {
    b->onPress.add([&c] { ++c.press; });
    b->onRelease.add([&c] { ++c.release; });
    b->onClick.add([&c] { ++c.click; });
}

enum class Place { OnA, OnB, Outside };

// One sequence of pointer steps, the two interactable settings, and the counts expected on A and
// on B.
struct ClickCase {
    const char* what;
    std::vector<std::pair<char, Place>> steps; // 'd' down, 'm' move, 'u' up
    bool interactable;
    bool groupInteractable;
    Counts a, b;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.what; }
};

// The fixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class ButtonClicks : public testing_support::UiFixture,
                     public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, PressReleaseAndClick) {
    const ClickCase& c = GetParam();
    // The group sits on the parent of both buttons, so its setting reaches them through the
    // hierarchy and not through their own flags.
    GameObject* panel = &element("Panel", {0, 0}, {1200, 600})->gameObject();
    CanvasGroup* group = panel->addComponent<CanvasGroup>();
    group->interactable = c.groupInteractable;
    UIButton* a = button("A", {-300, 0}, {200, 100}, panel);
    UIButton* b = button("B", {300, 0}, {200, 100}, panel);
    // Only A gets the case's own flag. B stays as it was created, and its counts show whether an
    // event went to the wrong button.
    a->interactable = c.interactable;
    Counts ca, cb;
    listen(a, ca);
    listen(b, cb);
    auto point = [](Place p) {
        // The points are a little off the buttons' centres, and the last one is clear of both.
        return p == Place::OnA ? Vec2{-300, 10} : p == Place::OnB ? Vec2{290, -20} : Vec2{0, 400};
    };
    for (auto [kind, place] : c.steps) {
        if (kind == 'd')
            down(point(place));
        else if (kind == 'm')
            move(point(place));
        else
            up(point(place));
    }
    EXPECT_EQ(ca, c.a) << c.what << ": A " << ca.press << "/" << ca.release << "/" << ca.click;
    EXPECT_EQ(cb, c.b) << c.what << ": B " << cb.press << "/" << cb.release << "/" << cb.click;
    // However the steps end, and also when the release came elsewhere, A must not be left pressed.
    EXPECT_FALSE(a->isPressed());
}

// Counts are in the order press, release, click, first for A and then for B. A button that took
// the press also gets the release wherever it happens, so letting go on B gives A {1, 1, 0} and B
// nothing. Leaving and coming back before the release still makes a click.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClicks,
    ::testing::Values(
        ClickCase{"press and release on the button",
                  {{'d', Place::OnA}, {'u', Place::OnA}},
                  true,
                  true,
                  {1, 1, 1},
                  {}},
        ClickCase{"release outside",
                  {{'d', Place::OnA}, {'u', Place::Outside}},
                  true,
                  true,
                  {1, 1, 0},
                  {}},
        ClickCase{"release on another button",
                  {{'d', Place::OnA}, {'u', Place::OnB}},
                  true,
                  true,
                  {1, 1, 0},
                  {}},
        ClickCase{"press outside, release on it",
                  {{'d', Place::Outside}, {'u', Place::OnA}},
                  true,
                  true,
                  {},
                  {}},
        ClickCase{"out and back in before release",
                  {{'d', Place::OnA}, {'m', Place::Outside}, {'m', Place::OnA}, {'u', Place::OnA}},
                  true,
                  true,
                  {1, 1, 1},
                  {}},
        ClickCase{"not interactable", {{'d', Place::OnA}, {'u', Place::OnA}}, false, true, {}, {}},
        ClickCase{
            "group not interactable", {{'d', Place::OnA}, {'u', Place::OnA}}, true, false, {}, {}},
        ClickCase{"two clicks",
                  {{'d', Place::OnA}, {'u', Place::OnA}, {'d', Place::OnA}, {'u', Place::OnA}},
                  true,
                  true,
                  {2, 2, 2},
                  {}}));

// Keeps the names of the called methods in order, so a test can check both which bindings ran and
// in what sequence.
class Receiver : public Behaviour {
public:
    std::vector<std::string> calls;
    void clickClose() { calls.push_back("clickClose"); }
    void clickOk() { calls.push_back("clickOk"); }
};

// Logs a letter for each pointer event: a full click reads "duc".
class RawHandler : public Behaviour, public UIPointerHandler {
public:
    std::string log;
    void onUIPointerDown() override { log += "d"; }
    void onUIPointerUp() override { log += "u"; }
    void onUIPointerClick() override { log += "c"; }
};

class ButtonRouting : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A binding names its method by a string, so the type and both methods have to be
        // registered before a click can find them.
        registry.add<Receiver>("Receiver")
            .method("clickClose", &Receiver::clickClose)
            .method("clickOk", &Receiver::clickOk);
    }
};

TEST_F(ButtonRouting, TheTopmostRaycastTargetTakesThePress) {
    UIButton* below = button("Below", {0, 0}, {300, 300});
    // The two overlap at (0, 0): Above is shifted by only 50 and is 300 wide.
    UIButton* above = button("Above", {50, 0}, {300, 300}); // a later sibling: drawn on top
    Counts cb, ca;
    listen(below, cb);
    listen(above, ca);
    down({0, 0});
    up({0, 0});
    EXPECT_EQ(ca, (Counts{1, 1, 1}));
    EXPECT_EQ(cb, Counts{});

    // The top picture lets the pointer through: the one below takes it.
    above->gameObject().getComponent<UIImage>()->raycastTarget = false;
    // The same point as before, and only the flag on the picture has changed. Below now gets its
    // first click, and Above stays at one.
    down({0, 0});
    up({0, 0});
    EXPECT_EQ(cb, (Counts{1, 1, 1}));
    EXPECT_EQ(ca, (Counts{1, 1, 1}));

    // A label on the button (texts are not raycast targets by default) lets the press reach
    // it; a picture child that is a target passes the press up to the button too.
    above->gameObject().getComponent<UIImage>()->raycastTarget = true;
    element("Label", {0, 0}, {250, 80}, &above->gameObject())->gameObject().addComponent<UIText>();
    element("Icon", {-60, 0}, {40, 40}, &above->gameObject())->gameObject().addComponent<UIImage>();
    down({0, 0});
    up({0, 0});
    down({-60, 0});
    up({-60, 0});
    // One click from the start and the two just made, on the label and the icon: three of each
    // event.
    EXPECT_EQ(ca, (Counts{3, 3, 3}));

    // A plain picture without a button, drawn above, swallows the press.
    element("Cover", {0, 0}, {50, 50})->gameObject().addComponent<UIImage>();
    down({0, 0});
    // The press counts as one on the UI although no button took it.
    EXPECT_TRUE(world->system<UiSystem>()->pressStartedOnUi());
    up({0, 0});
    // Neither count moves: the press isn't passed on to the buttons under the cover.
    EXPECT_EQ(ca, (Counts{3, 3, 3}));
    EXPECT_EQ(cb, (Counts{1, 1, 1}));
}

TEST_F(ButtonRouting, BindingsCallNamedMethodsAndRawHandlersHearEverything) {
    GameObject* dialog = world->createObject("Dialog");
    auto* receiver = dialog->addComponent<Receiver>();
    UIButton* ok = button("Ok", {0, 0}, {200, 100});
    // Two bindings on one button, added in the opposite order to their registration, to show that
    // they run in the order they were added.
    ok->addClickBinding(dialog, "clickOk");
    ok->addClickBinding(dialog, "clickClose");
    auto* raw = ok->gameObject().addComponent<RawHandler>();

    down({0, 0});
    EXPECT_TRUE(world->system<UiSystem>()->pressStartedOnUi());
    EXPECT_TRUE(ok->isPressed());
    // Bindings belong to the click, so nothing is called while the button is only held down.
    EXPECT_TRUE(receiver->calls.empty());
    up({0, 0});
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"clickOk", "clickClose"}));
    // The click comes after the release, not before it.
    EXPECT_EQ(raw->log, "duc");

    // Not interactable: the button stays silent, the raw handler still hears the pointer.
    ok->setInteractable(false);
    down({0, 0});
    up({0, 0});
    // Still the two calls from the first click.
    EXPECT_EQ(receiver->calls.size(), 2u);
    EXPECT_EQ(raw->log, "ducduc");

    // A destroyed target is skipped.
    ok->setInteractable(true);
    // The receiver goes with its dialog, so its pointer must not be read from here on. A frame is
    // run before the next click.
    world->destroy(dialog);
    frame();
    down({0, 0});
    up({0, 0});
    // The third "duc" shows that the click went through with both bindings pointing at a destroyed
    // object.
    EXPECT_EQ(raw->log, "ducducduc");
}

TEST_F(ButtonRouting, AButtonLoadedFromASceneCallsItsBinding) {
    // The scene file form of a binding: parallel lists of targets and method names.
    SceneLoadResult loaded = SceneFile::loadSceneFromText(*world, R"({"objects": [
        {"name": "Target", "components": [{"type": "Receiver"}]},
        {"name": "Menu", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
          {"name": "B", "components": [
            {"type": "UIRect", "anchoredPosition": [0, -100], "sizeDelta": [100, 100]},
            {"type": "UIImage", "color": "#ff8800"},
            {"type": "UIButton", "clickTargets": [{"ref": "Target"}], "clickMethods": ["clickClose"]}
          ]}
        ]}
    ]})",
                                                          "buttons.json");
    // The list of errors may be empty, so it is checked before its first entry is used as the
    // message.
    ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    auto* r = world->find("Target")->getComponent<Receiver>();
    // The centre of the loaded button, which is 100 by 100 around (0, -100).
    down({0, -100});
    up({0, -100});
    EXPECT_EQ(r->calls, std::vector<std::string>{"clickClose"});
    down({0, 100}); // above the button
    up({0, 100});
    // The second click missed the button, so the count stays at one.
    EXPECT_EQ(r->calls.size(), 1u);
}

} // namespace
