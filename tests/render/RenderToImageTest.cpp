// Rendering the camera once into a picture that becomes a sprite; screenshots of the frame.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

using RenderToImage = testing_support::RenderFixture;

TEST_F(RenderToImage, GivesASpriteOfTheAskedSizeShowingTheView) {
    open(320, 180);
    Camera* cam = makeCamera(1, {0, 0}, {0, 0, 1, 1}); // blue background
    // 100 px of SVG make one world unit, so the red square reaches 0.5 units from the centre on
    // each side.
    SpriteRenderer* red = makeSprite(solidSvg("red", 100, 100, "#ff0000"), {0, 0, 0});
    RenderSystem* render = world->system<RenderSystem>();
    ASSERT_TRUE(render);

    // 3:1 picture of the view around the camera: 6 x 2 units at 50 px per unit.
    const SpriteAsset* photo = render->renderToSprite(*world, *cam, 300, 100, "photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->pixelWidth, 300);
    EXPECT_EQ(photo->pixelHeight, 100);
    ASSERT_TRUE(photo->image);
    // At 50 px per unit the square fills columns 125 to 174. Columns 150 and 130 are inside it;
    // column 110 is 0.8 units left of the centre and shows the background.
    EXPECT_TRUE(near(photo->image->at(150, 50), 255, 0, 0)) << describe(photo->image->at(150, 50));
    EXPECT_TRUE(near(photo->image->at(110, 50), 0, 0, 255)) << describe(photo->image->at(110, 50));
    EXPECT_TRUE(near(photo->image->at(130, 50), 255, 0, 0));
    EXPECT_EQ(photo->image->at(5, 5).a, 255);

    // The photo as a sprite: 3 x 1 units, shown instead of the scene.
    red->enabled = false;
    // The name given to renderToSprite() works here like the name of a sprite file.
    SpriteRenderer* shown = makeSprite("photo", {0, 0, 0});
    EXPECT_FLOAT_EQ(shown->spriteSize().x, 3.0f);
    EXPECT_FLOAT_EQ(shown->spriteSize().y, 1.0f);
    // Black now, so that blue in the next frame can only come from the photo.
    cam->backgroundColor = {0, 0, 0, 1};
    Image f = renderFrame(); // 90 px per unit: the photo spans 270 x 90 around the centre
    EXPECT_TRUE(near(f.at(160, 90), 255, 0, 0)) << describe(f.at(160, 90));
    // The photo covers columns 25 to 294 and rows 45 to 134: column 40 falls on its blue part,
    // while column 10 and row 30 lie outside it.
    EXPECT_TRUE(near(f.at(40, 90), 0, 0, 255)) << describe(f.at(40, 90));
    EXPECT_TRUE(near(f.at(10, 90), 0, 0, 0)) << describe(f.at(10, 90));
    EXPECT_TRUE(near(f.at(160, 30), 0, 0, 0)) << describe(f.at(160, 30));

    // Rendering again under the same name replaces the picture.
    cam->backgroundColor = {0, 1, 0, 1};
    // The old photo must not be part of the view that replaces it. With the red square off as
    // well, the new picture is plain green.
    shown->enabled = false;
    const SpriteAsset* again = render->renderToSprite(*world, *cam, 30, 20, "photo");
    // The same asset is updated in place, so a pointer kept from the first call shows the new
    // picture and size.
    ASSERT_EQ(again, photo);
    EXPECT_EQ(again->pixelWidth, 30);
    EXPECT_TRUE(near(again->image->at(2, 2), 0, 255, 0));
}

TEST_F(RenderToImage, RefusesSizesTheDeviceCannotMake) {
    open(64, 64);
    Camera* cam = makeCamera(1);
    RenderSystem* render = world->system<RenderSystem>();
    // A zero or negative side yields an empty image rather than a failed call.
    EXPECT_TRUE(render->renderToImage(*world, *cam, 0, 10).empty());
    EXPECT_TRUE(render->renderToImage(*world, *cam, 10, -1).empty());
    EXPECT_FALSE(render->renderToSprite(*world, *cam, 0, 0, "nothing"));
    // A refused render must not leave an entry under its name, or a later lookup would find a
    // sprite without a picture.
    EXPECT_EQ(spriteLibraryOf(*world)->find("nothing"), nullptr);
}

TEST_F(RenderToImage, ScreenshotIsTheLastFrameExactly) {
    open(160, 90);
    makeCamera(1, {0, 0}, {0.2f, 0.4f, 0.6f, 1});
    SpriteRenderer* s = makeSprite(solidSvg("half", 40, 40, "#ffffff"), {0.3f, 0.1f, 0});
    // Tint, partial alpha and rotation give blended and slanted edges, where a second rendering or
    // a colour conversion on the way to the file would be most likely to show.
    s->color = {1, 0.5f, 0, 0.6f};
    s->gameObject().transform().setLocalRotation(30);
    Image frame = renderFrame();
    // Nothing here creates the "shots" folder, so saveScreenshot() has to.
    auto file = dir.path() / "shots" / "frame.png";
    ASSERT_TRUE(platform->saveScreenshot(*world, file));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    // RGBA32 names the byte order R, G, B, A on every machine, which lets the loop below read the
    // channels by index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 160);
    ASSERT_EQ(rgba->h, 90);
    int differing = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            // Rows are stepped by pitch, in bytes, because a surface may pad them beyond 4 bytes
            // per pixel.
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            Rgba8 c = frame.at(x, y);
            if (p[0] != c.r || p[1] != c.g || p[2] != c.b)
                ++differing;
        }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(differing, 0);

    // The same world renders the same pixels again.
    Image second = renderFrame();
    int changed = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            changed += !(second.at(x, y) == frame.at(x, y));
    EXPECT_EQ(changed, 0);
}

} // namespace
