// Every window shape from 4:3 to 21:9 shows the whole play area of a level, and a live
// resize refits the camera without changing its proportions.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/ScreenFit.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ClassFonLevel.h"

TEST(ScreenFit, KeepsTheGamesFitAndWidensNarrowScreens) {
    struct Case {
        int w, h;
        float halfHeight;
    };
    const Case cases[] = {
        {1920, 1080, 4.275f}, {2340, 1080, 3.8f}, {2560, 1080, 3.8f},           {1520, 920, 4.6f},
        {1024, 768, 5.7f},    {800, 600, 5.7f},   {900, 700, 7.6f * 700 / 900},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ScreenFit::fit(c.w, c.h), c.halfHeight, 1e-3f) << c.w << "x" << c.h;
}

TEST(ScreenFit, ALevelShowsItsPlayAreaAndBackgroundAtEveryShapeAndAfterResizes) {
    GameOptions o;
    o.level = 5;
    o.width = 1280;
    o.height = 720;
    GameRun run(o);
    ASSERT_TRUE(run.ok()) << run.error();
    engine::World& w = run.world();
    run.frames(30);
    for (auto [width, height] :
         {std::pair{800, 600}, {1280, 720}, {2560, 1080}, {900, 700}, {1280, 720}, {1024, 768}}) {
        w.screen() = {width, height}; // as the platform does on a resize
        run.frames(2);
        engine::Camera* camera = w.mainCamera();
        ASSERT_TRUE(camera);
        const float aspect = float(width) / float(height);
        // The play area, 15.2 units wide, fits; the half-height follows the fit exactly.
        EXPECT_GE(2 * camera->halfWidth(), 15.2f - 1e-3f) << width << "x" << height;
        EXPECT_NEAR(camera->orthographicSize, ScreenFit::fit(width, height), 1e-3f);
        EXPECT_NEAR(camera->halfWidth() / camera->orthographicSize, aspect, 1e-4f);
        // The background covers the whole view.
        ClassFonLevel* fon = ClassFonLevel::FonLevel.get();
        ASSERT_TRUE(fon);
        auto* sky = fon->gameObject().getComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(sky);
        engine::Bounds2 box = sky->bounds();
        engine::Vec2 c = camera->center();
        EXPECT_LE(box.min.x, c.x - camera->halfWidth() + 1e-3f) << width << "x" << height;
        EXPECT_GE(box.max.x, c.x + camera->halfWidth() - 1e-3f) << width << "x" << height;
        EXPECT_LE(box.min.y, c.y - camera->orthographicSize + 1e-3f) << width << "x" << height;
        EXPECT_GE(box.max.y, c.y + camera->orthographicSize - 1e-3f) << width << "x" << height;
    }
}
