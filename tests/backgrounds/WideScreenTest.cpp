// Background pictures grow by 9 % on screens wider than 2:1 and keep their size otherwise.

#include "BackgroundWorld.h"
#include "level/ClassBaseFonWithImage.h"
#include "level/ClassPicFon.h"

namespace backgrounds_test {
namespace {

// Gives two kinds of background picture a scale, runs frames at several screen sizes and checks
// that each axis, z included, is multiplied by the expected factor.
class WideScreenTest : public BackgroundWorld {};

TEST_F(WideScreenTest, PicturesGrowOnlyOnScreensWiderThanTwoToOne) {
    struct Case {
        int width, height;
        float factor;
    };
    // 2340 / 1080 is about 2.17 and grows. 2160 / 1080 is exactly 2 and must not, so the limit
    // itself counts as a normal screen.
    const Case cases[] = {
        {2340, 1080, 1.09f}, {1920, 1080, 1.0f}, {2160, 1080, 1.0f}, {1024, 768, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        makeWorld({.width = c.width, .height = c.height});
        engine::GameObject* piece = world->createObject("far");
        piece->transform().setLocalScale({2, 0.5f, 1});
        piece->addComponent<ClassPicFon>();
        engine::GameObject* image = world->createObject("sky");
        image->transform().setLocalScale({1.5f, 1.5f, 1});
        image->addComponent<ClassBaseFonWithImage>();
        // The second frame shows that growth happens once: applied in each frame it would give
        // 1.09 x 1.09, about 1.19.
        frames(2);

        engine::Vec3 p = piece->transform().localScale();
        EXPECT_FLOAT_EQ(p.x, 2 * c.factor);
        EXPECT_FLOAT_EQ(p.y, 0.5f * c.factor);
        EXPECT_FLOAT_EQ(p.z, c.factor);
        engine::Vec3 i = image->transform().localScale();
        EXPECT_FLOAT_EQ(i.x, 1.5f * c.factor);
        EXPECT_FLOAT_EQ(i.y, 1.5f * c.factor);
        EXPECT_FLOAT_EQ(i.z, c.factor);
    }
}

} // namespace
} // namespace backgrounds_test
