// UI drawing, read from software-rendered frames: fill amounts cut pictures from the chosen
// side, canvas groups fade their children, buttons tint while pressed, texts draw in a system
// font where their alignment puts them, canvases draw over the world in sortingOrder.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiSystem.h"
#include "render/RenderFixture.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

// Draws into a frame of 200 x 200 pixels with one pixel per canvas unit, so the pixel numbers in
// the tests can be worked out by hand: the canvas's centre is at pixel 100, canvas y goes up and
// rows go down. An image of width w centred at x covers the columns from 100 + x - w / 2 up to,
// but not including, 100 + x + w / 2.
class UiDraw : public testing_support::RenderFixture {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        open(200, 200);
        makeCamera(1);
        canvas = world->createObject("Canvas")->addComponent<Canvas>();
        canvas->screenMatchMode = ScreenMatchMode::ConstantPixelSize; // 1 px per canvas unit
    }
    UIImage* image(const std::string& name, Vec2 at, Vec2 size, Color color,
                   GameObject* parent = nullptr) {
        // Without a parent the image goes straight onto the fixture's canvas. A test with a second
        // canvas has to pass that canvas's object.
        GameObject* o = world->createObject(name, parent ? parent : &canvas->gameObject());
        auto* r = o->addComponent<UIRect>();
        r->setAnchoredPosition(at);
        r->setSizeDelta(size);
        auto* img = o->addComponent<UIImage>();
        img->color = color;
        return img;
    }
    // Red pixels in a row / column of the frame between two coordinates.
    static int redInRow(const Image& f, int y, int x0, int x1) {
        // Each match adds 1. The end coordinate is left out, so the range 40 to 160 used below
        // looks 10 pixels past both ends of the bar and also counts red drawn outside it.
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += near(f.at(x, y), 255, 0, 0, 20);
        return n;
    }
    static int redInColumn(const Image& f, int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += near(f.at(x, y), 255, 0, 0, 20);
        return n;
    }
};

struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    int expectedRed; // of the 100 px along the fill direction
    bool fromLow;    // red starts at the left (horizontal) or the top (vertical, screen rows)
    // GoogleTest finds this by argument lookup and prints a failing case in words instead of as
    // raw bytes.
    friend void PrintTo(const FillCase& c, std::ostream* os) {
        *os << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
};

class UiFill : public UiDraw, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFill, CutsThePictureFromItsOrigin) {
    const FillCase& c = GetParam();
    UIImage* img = image("bar", {0, 0}, {100, 100}, {1, 0, 0, 1}); // pixels 50..149
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    Image f = renderFrame();
    // Only the vertical method is measured down a column; no fill at all and the horizontal one
    // are measured along a row. Both lines run through the bar's middle.
    if (c.method == FillMethod::Vertical) {
        EXPECT_NEAR(redInColumn(f, 100, 40, 160), c.expectedRed, 1);
        if (c.expectedRed > 0 && c.expectedRed < 100) {
            // Rows 52 and 147 lie just inside the bar's two ends, so exactly one of them is red in
            // a partial fill. Vertical from origin 0 at 0.5 leaves rows 100 to 149 red: 52 is not,
            // 147 is. A full or empty bar cannot tell the sides apart, so it skips this.
            EXPECT_EQ(near(f.at(100, 52), 255, 0, 0, 20), c.fromLow);
            EXPECT_EQ(near(f.at(100, 147), 255, 0, 0, 20), !c.fromLow);
        }
    } else {
        EXPECT_NEAR(redInRow(f, 100, 40, 160), c.expectedRed, 1);
        if (c.expectedRed > 0 && c.expectedRed < 100) {
            // The same along the row: horizontal from origin 1 at 0.25 leaves columns 125 to 149,
            // so 52 is not red and 147 is.
            EXPECT_EQ(near(f.at(52, 100), 255, 0, 0, 20), c.fromLow);
            EXPECT_EQ(near(f.at(147, 100), 255, 0, 0, 20), !c.fromLow);
        }
    }
}

// The edge cases: without a fill method the amount of 0.3 is ignored and the whole picture is
// drawn, 0 draws nothing, and 1.5 is held to a full picture.
INSTANTIATE_TEST_SUITE_P(Fills, UiFill,
                         ::testing::Values(FillCase{FillMethod::None, 0, 0.3f, 100, true},
                                           FillCase{FillMethod::Horizontal, 0, 0.25f, 25, true},
                                           FillCase{FillMethod::Horizontal, 1, 0.25f, 25, false},
                                           FillCase{FillMethod::Horizontal, 0, 0, 0, true},
                                           FillCase{FillMethod::Horizontal, 0, 1.5f, 100, true},
                                           FillCase{FillMethod::Vertical, 0, 0.5f, 50,
                                                    false}, // from the bottom
                                           FillCase{FillMethod::Vertical, 1, 0.7f, 70, true}));

TEST_F(UiDraw, GroupsFadeChildrenAndButtonsTint) {
    UIImage* back = image("back", {0, 0}, {160, 160}, {1, 1, 1, 1});
    auto* group = back->gameObject().addComponent<CanvasGroup>();
    UIImage* child = image("child", {0, 0}, {40, 40}, {1, 0, 0, 1}, &back->gameObject());
    group->alpha = 0.5f;
    Image f = renderFrame();
    // The back picture covers pixels 20 to 179 and the child 80 to 119, so (30, 100) shows the
    // back alone and (100, 100) the child over it. The group's alpha fades each element by itself
    // and not the group as one picture: white at half over black is 128, then red at half over
    // that grey is 191, 64, 64.
    EXPECT_TRUE(near(f.at(30, 100), 128, 128, 128, 3)) << describe(f.at(30, 100));
    EXPECT_TRUE(near(f.at(100, 100), 191, 64, 64, 4)) << describe(f.at(100, 100)); // red over grey

    group->alpha = 1;
    // The image's colour keeps its alpha of 1. The element's separate alpha hides it, and the
    // white back shows through.
    child->alpha = 0; // the element's own alpha
    EXPECT_TRUE(near(renderFrame().at(100, 100), 255, 255, 255));

    auto* button = back->gameObject().addComponent<UIButton>();
    // Press and release each get an input frame of their own, with a rendered frame between them
    // to show the pressed tint.
    world->input().beginFrame();
    world->input().pointerDown({30, 100});
    Image pressed = renderFrame();
    EXPECT_TRUE(button->isPressed());
    // The pressed tint multiplies white by 0.78: 255 x 0.78 = 199.
    EXPECT_TRUE(near(pressed.at(30, 100), 199, 199, 199, 2)) << describe(pressed.at(30, 100));
    world->input().beginFrame();
    world->input().pointerUp({30, 100});
    EXPECT_TRUE(near(renderFrame().at(30, 100), 255, 255, 255));
    button->interactable = false; // disabled tint: 0.78 grey at half alpha over black
    // 255 x 0.78 x 0.5 = 99, so the disabled tint brings its own alpha on top of the grey.
    EXPECT_TRUE(near(renderFrame().at(30, 100), 99, 99, 99, 3))
        << describe(renderFrame().at(30, 100));
}

TEST_F(UiDraw, CanvasesDrawOverTheWorldInSortingOrder) {
    SpriteRenderer* s = makeSprite(solidSvg("blue", 200, 200, "#0000ff"), {0, 0, 0});
    s->sortingLayer = "Foreground";
    // A high order inside the world must not lift the sprite over a canvas, even one whose order
    // is only 10 or 20.
    s->sortingOrder = 1000;
    image("low", {0, 0}, {100, 100}, {1, 0, 0, 1});
    Canvas* top = world->createObject("Top")->addComponent<Canvas>();
    top->screenMatchMode = ScreenMatchMode::ConstantPixelSize;
    top->sortingOrder = 10;
    // Covers columns 25 to 74, while "low" covers 50 to 149. Pixel 55 lies in both and shows which
    // canvas is on top; pixel 30 lies in "high" alone and shows that it was drawn at all.
    image("high", {-50, 0}, {50, 50}, {0, 1, 0, 1}, &top->gameObject());
    canvas->sortingOrder = 20; // the first canvas now draws last
    Image f = renderFrame();
    EXPECT_TRUE(near(f.at(10, 10), 0, 0, 255));                             // the world
    EXPECT_TRUE(near(f.at(140, 100), 255, 0, 0));                           // the canvas over it
    EXPECT_TRUE(near(f.at(55, 100), 255, 0, 0)) << describe(f.at(55, 100)); // order 20 over 10
    EXPECT_TRUE(near(f.at(30, 100), 0, 255, 0)) << describe(f.at(30, 100)); // outside "low"
}

// Counts the pixels whose three channels add up to more than 300 of 765. White text passes, while
// the faint pixels at the edges of its letters are left out.
int litPixels(const Image& f, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba8 c = f.at(x, y);
            n += c.r + c.g + c.b > 300;
        }
    return n;
}

TEST_F(UiDraw, TextUsesASystemFontAndItsAlignment) {
    // Stops the test here when the font is missing, since every count below needs drawn text.
    ASSERT_TRUE(FontLibrary::locate(kDefaultFont, nullptr)) << "no DejaVu font on this machine";
    GameObject* o = world->createObject("label", &canvas->gameObject());
    auto* r = o->addComponent<UIRect>();
    r->setSizeDelta({180, 120}); // pixels 10..189, 40..159
    auto* t = o->addComponent<UIText>();
    t->setText("Hi!");
    t->fontSize = 30;
    t->alignment = TextAnchor::UpperLeft;
    Image left = renderFrame();
    // The three counts together hold the text to the upper-left quarter of its rectangle: some ink
    // there, none in the right half and none in the lower half.
    EXPECT_GT(litPixels(left, 10, 100, 40, 100), 40);
    EXPECT_EQ(litPixels(left, 100, 190, 40, 160), 0);
    EXPECT_EQ(litPixels(left, 10, 190, 100, 160), 0);

    // Only the alignment changes on the same text, so the next frame must place it anew and not
    // reuse the old position.
    t->alignment = TextAnchor::LowerRight;
    Image right = renderFrame();
    EXPECT_EQ(litPixels(right, 10, 100, 40, 160), 0);
    EXPECT_GT(litPixels(right, 100, 190, 100, 160), 40);

    // Bigger text, more ink; a transparent text none.
    int small = litPixels(right, 0, 200, 0, 200);
    t->fontSize = 60;
    // Twice the font size gives about four times the ink; asking for more than three times leaves
    // room for rounding and thin strokes.
    EXPECT_GT(litPixels(renderFrame(), 0, 200, 0, 200), small * 3);
    t->alpha = 0;
    EXPECT_EQ(litPixels(renderFrame(), 0, 200, 0, 200), 0);
}

} // namespace
