// The background photo: its resolution rules, what it removes and what stays, and that the
// picture shows what the pieces showed.

#include <cmath>
#include <cstdlib>

#include "BackgroundWorld.h"
#include "core/ClassBackgroundType.h"
#include "core/ClassBaseGameObject.h"
#include "engine/core/Camera.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BackgroundPhoto.h"
#include "level/ClassDerzhatel.h"
#include "level/ClassFonLevel.h"
#include "level/HiResScreenShots.h"
#include "level/TestMesh.h"

namespace backgrounds_test {
namespace {

using engine::Vec2;

TEST(PhotoSizeTest, TheCaptureObjectsPhotoIsSizeOver315TimesTheScreen) {
    // 4.6 / 3.15 = 1.4603, which makes 2803.9 by 1577.1 pixels, rounded to the nearest whole ones.
    EXPECT_EQ(BackgroundPhoto::hiResSize(4.6f, 1920, 1080), (PhotoSize{2804, 1577}));
    PhotoSize small = BackgroundPhoto::hiResSize(3.8f, 1920, 1080);
    EXPECT_NEAR(small.width / 1920.0, 1.206, 0.001);
    EXPECT_NEAR(small.height / 1080.0, 1.206, 0.001);
}

TEST(PhotoSizeTest, TheBackgroundsScaleFallsWithinEachBandOfCameraSizes) {
    struct Case {
        float size, scale;
    };
    // 1.427 at the bottom of each band; 0.016 less at the band's reference size 4.5.
    const Case cases[] = {
        {3.8f, 1.427f}, {4.15f, 1.419f}, {4.2745538f, 1.427f}, {4.5f, 1.411f}, {4.6f, 1.4039f}};
    for (const Case& c : cases)
        EXPECT_NEAR(BackgroundPhoto::fonLevelScale(c.size), c.scale, 2e-4) << c.size;
    // 1280 * 1.427 = 1826.6 and 720 * 1.427 = 1027.4, again rounded to the nearest pixel.
    EXPECT_EQ(BackgroundPhoto::fonLevelSize(3.8f, 1280, 720), (PhotoSize{1827, 1027}));
}

// A level with every kind of thing the photo treats differently.
class PhotoTest : public BackgroundWorld {
protected:
    // Plain pointers into the world. Those to elements and veil dangle once the photo has removed
    // the objects, so the tests look these up by name afterwards.
    struct Level {
        engine::Camera* camera = nullptr;
        engine::GameObject* fon = nullptr;
        engine::GameObject* elements = nullptr;
        engine::GameObject* holder = nullptr;
        engine::GameObject* holderChild = nullptr;
        TestMesh* rock = nullptr;
        TestMesh* decoration = nullptr;
        engine::GameObject* piggy = nullptr;
        engine::GameObject* veil = nullptr;
    };

    // The position is local, so with a parent it is relative to that parent. The sprite lands in
    // the "Background" layer, where the order decides what covers what.
    engine::GameObject* sprite(const std::string& name, const std::string& path, Vec2 at, int order,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world->createObject(name, parent);
        o->transform().setLocalPosition({at.x, at.y, 0});
        auto* r = o->addComponent<engine::SpriteRenderer>();
        r->setSprite(path);
        r->sortingLayer = "Background";
        r->sortingOrder = order;
        return o;
    }

    // The photo's treatment depends on the components given here. Objects with ClassBackgroundType
    // go entirely, children included; the one with ClassDerzhatel loses its sprite but keeps its
    // object and child; rocks lose their mesh; the piggy with ClassBaseGameObject must come
    // through unchanged.
    Level buildLevel(float cameraSize) {
        Level l;
        l.camera = &addCamera(cameraSize);
        l.fon = sprite("Fon", "Sprites/Fons/Autumn/sky", {}, 0);
        l.elements = world->createObject("elementsFon");
        l.elements->addComponent<ClassBackgroundType>();
        sprite("tree", "Sprites/Fons/Autumn/tree", {-3, -1}, 20, l.elements);
        l.holder = sprite("holder", "Sprites/Fons/Autumn/mushroom", {3, 2}, 21);
        l.holder->addComponent<ClassDerzhatel>();
        l.holderChild = world->createObject("hook", l.holder);
        l.veil = sprite("veil", "Sprites/Fons/pelena", {}, 100);
        l.veil->addComponent<ClassBackgroundType>();
        // The last point repeats the first to close the outline: a box 4 wide and 1 high with its
        // top at y = -2.
        l.rock = &addRock("rock", {{-2, -3}, {2, -3}, {2, -2}, {-2, -2}, {-2, -3}}, true);
        l.rock->mat = "Sprites/Fons/Autumn/rock";
        l.decoration = &addRock("decoration", {{3, -3}, {5, -3}, {4, -1}, {3, -3}});
        // Set before a frame has run. It marks the rock whose collider is to go along with its
        // mesh.
        l.decoration->isRemoveColider = true;
        l.piggy = sprite("piggy", "Sprites/Fons/Winter/snowman", {1, 0.5f}, 0);
        l.piggy->getComponent<engine::SpriteRenderer>()->sortingLayer = "Default";
        l.piggy->addComponent<ClassBaseGameObject>();
        return l;
    }

    // Draws the camera's view at screen size. Needs a world made with render = true, as the
    // RenderSystem is used unchecked.
    engine::Image frameNow(const engine::Camera& camera) {
        const engine::ScreenSize& s = world->screen();
        return world->system<engine::RenderSystem>()->renderToImage(*world, camera, s.width,
                                                                    s.height);
    }

    // Average difference per colour channel on the 0 to 255 scale, alpha left out. A gap of 3 in
    // just one channel of every pixel gives 1. The loops follow a's size, so b must be as large.
    static double meanDifference(const engine::Image& a, const engine::Image& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                engine::Rgba8 p = a.at(x, y), q = b.at(x, y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum / (3.0 * a.width() * a.height());
    }

    // Null until a photo has been taken, which lets the tests tell on which step it happens.
    const engine::SpriteAsset* photo() {
        return engine::spriteLibraryOf(*world)->find("ClassMath/ScreenShot");
    }
};

TEST_F(PhotoTest, TheCaptureObjectsPhotoHasItsSizeAtSize46On1920x1080) {
    makeWorld({.width = 1920, .height = 1080, .physics = true, .render = true});
    buildLevel(4.6f);
    world->createObject("capture")->addComponent<HiResScreenShots>();
    // Lets the new components run a frame first; physicsSteps() then counts from wherever this
    // frame left off.
    frames(1);
    physicsSteps(1);
    EXPECT_EQ(photo(), nullptr) << "two physics steps first";
    physicsSteps(1);
    const engine::SpriteAsset* p = photo();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pixelWidth, 2804);
    EXPECT_EQ(p->pixelHeight, 1577);
}

TEST_F(PhotoTest, AfterThePhotoOnlyTheRockCollidersRemainAndThePictureShowsTheRest) {
    makeWorld({.width = 320, .height = 180, .physics = true, .render = true});
    Level l = buildLevel(4.275f);
    engine::GameObject* capture = world->createObject("capture");
    capture->addComponent<HiResScreenShots>();
    frames(1);
    // Taken while the pieces still stand, as the reference for the comparison near the end.
    engine::Image before = frameNow(*l.camera);

    physicsSteps(2);
    // Objects marked for removal during the steps are gone after this further frame.
    frames(1);

    // The pieces are gone, the holder keeps its object without its sprite.
    EXPECT_EQ(world->find("elementsFon"), nullptr);
    EXPECT_EQ(world->find("veil"), nullptr);
    EXPECT_EQ(world->find("rock_line"), nullptr);
    EXPECT_EQ(world->find("decoration_line"), nullptr);
    ASSERT_NE(world->find("holder"), nullptr);
    // Reading through l.holder is fine here because the line above has shown the object still
    // exists.
    EXPECT_EQ(l.holder->getComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(world->find("holder/hook"), l.holderChild);
    // Rocks: only the collider of the solid one.
    ASSERT_NE(world->find("rock"), nullptr);
    EXPECT_EQ(l.rock->gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    // The static body goes although the collider stays, so from here on the rock has to stop
    // things with a collider alone.
    EXPECT_EQ(l.rock->gameObject().getComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_NE(l.rock->gameObject().getComponent<engine::EdgeCollider2D>(), nullptr);
    ASSERT_NE(world->find("decoration"), nullptr);
    EXPECT_EQ(l.decoration->gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(l.decoration->gameObject().getComponent<engine::EdgeCollider2D>(), nullptr);
    // Live objects are back where they were; the capture object shows the photo over the view.
    EXPECT_NEAR(l.piggy->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(l.piggy->transform().position().y, 0.5f, 1e-5);
    EXPECT_NEAR(capture->transform().position().y, 0, 1e-5);
    auto* shown = capture->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sprite(), "ClassMath/ScreenShot");
    engine::Bounds2 b = shown->bounds();
    // The photo is scaled to the camera's view whatever its pixel size: 15.2 by 8.55 units for
    // this 16:9 screen.
    EXPECT_NEAR(b.size().x, 2 * l.camera->halfWidth(), 1e-3);
    EXPECT_NEAR(b.size().y, 2 * 4.275f, 1e-3);

    // The player sees the same level.
    engine::Image after = frameNow(*l.camera);
    ASSERT_EQ(after.width(), before.width());
    // The photo is larger than the 320x180 screen, about 434 by 244 pixels, and gets scaled back
    // down, so small differences are expected. A missing or shifted piece should push the mean up.
    EXPECT_LT(meanDifference(before, after), 3.0);

    // The solid rock still stops what falls on it; the decorative one does not.
    engine::GameObject& onRock = addBall({0, -1});
    // Starts inside the triangle's outline. Had the bottom edge at y = -3 survived, the ball would
    // stop near -2.8 and never pass -3.5.
    engine::GameObject& onDecoration = addBall({4, -1.5f});
    physicsSteps(80);
    EXPECT_NEAR(onRock.transform().position().y, -1.8f, 0.05f);
    EXPECT_LT(onDecoration.transform().position().y, -3.5f);
}

TEST_F(PhotoTest, TheBackgroundsOwnShotTakes59StepsAndRemovesTheVeil) {
    makeWorld({.width = 1280, .height = 720, .physics = true, .render = true});
    Level l = buildLevel(3.8f);
    // Sits on the sky sprite's own object, which is where the photo is shown in the end, unlike
    // the capture object of the tests above.
    auto* fonLevel = l.fon->addComponent<ClassFonLevel>();
    engine::GameObject* pelena = world->createObject("Pelena");
    // A plain object stands in for the veil; the shot has to remove what this field points to.
    fonLevel->pelena = pelena;
    frames(1);
    fonLevel->shot();
    // One step short of the photo, so the pieces must all still be there and no picture may exist
    // yet.
    physicsSteps(58);
    EXPECT_NE(world->find("elementsFon"), nullptr);
    EXPECT_EQ(photo(), nullptr);

    physicsSteps(1);
    frames(1); // the pieces go at the end of the frame
    EXPECT_EQ(world->find("elementsFon"), nullptr);
    EXPECT_EQ(world->find("Pelena"), nullptr);
    const engine::SpriteAsset* p = photo();
    ASSERT_NE(p, nullptr);
    // The background's own scale applies here, 1280 * 1.427, where the capture object's rule would
    // give 1280 * 3.8 / 3.15, about 1544.
    EXPECT_EQ(p->pixelWidth, 1827);
    EXPECT_EQ(p->pixelHeight, 1027);
    auto* sky = l.fon->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sky->sprite(), "ClassMath/ScreenShot");
    // The sprite changes to one of another pixel size and has to be rescaled to fill the view, 7.6
    // units high at camera size 3.8.
    EXPECT_NEAR(sky->bounds().size().y, 2 * 3.8f, 1e-3);
    EXPECT_NEAR(l.piggy->transform().position().x, 1, 1e-5);
}

} // namespace
} // namespace backgrounds_test
