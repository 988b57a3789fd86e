// The veil: made once per level from the resource "Pelena", its canvas on the main camera and
// its picture over the camera's whole view.

#include "BackgroundWorld.h"
#include "core/ClassMyObject.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/ClassPelena.h"

namespace backgrounds_test {
namespace {

class PelenaTest : public BackgroundWorld {
protected:
    // Counts by searching the world and not through m_Instance, so a second veil that the static
    // does not know would show up.
    size_t veils() const { return world->findObjectsOfType<ClassPelena>().size(); }
};

TEST_F(PelenaTest, InitTwiceMakesOneVeilAndAGoneVeilIsMadeAgain) {
    makeWorld();
    addCamera(4.275f);
    ClassPelena::Init();
    // Called again before a frame has run, so the first veil must already be known at this point;
    // the third call repeats the check after a frame.
    ClassPelena::Init();
    EXPECT_EQ(veils(), 1u);
    frames(1);
    ClassPelena::Init();
    EXPECT_EQ(veils(), 1u);
    ASSERT_TRUE(ClassPelena::m_Instance);
    EXPECT_TRUE(ClassMyObject::ArrMyObject.contains(ClassPelena::m_Instance.get()));

    world->destroy(&ClassPelena::m_Instance->gameObject());
    // The destroyed veil leaves the world during this frame. Init must then see that m_Instance no
    // longer refers to a live veil and make another.
    frames(1);
    EXPECT_EQ(veils(), 0u);
    ClassPelena::Init();
    EXPECT_EQ(veils(), 1u);
}

TEST_F(PelenaTest, TheVeilSitsOnTheMainCameraAndCoversItsView) {
    makeWorld({.width = 1920, .height = 1080});
    // Placed off the origin so that a veil left at the origin would fail. At 16:9 the half width
    // is 4.275 * 16 / 9 = 7.6, so the picture should span x from -4.6 to 10.6 and y from -5.275 to
    // 3.275.
    engine::Camera& camera = addCamera(4.275f, {3, -1});
    ClassPelena::Init();
    ASSERT_TRUE(ClassPelena::m_Instance);
    engine::GameObject& veil = ClassPelena::m_Instance->gameObject();

    engine::GameObject* canvasObject = veil.findChild("Canvas");
    ASSERT_NE(canvasObject, nullptr);
    ASSERT_NE(canvasObject->getComponent<engine::Canvas>(), nullptr);
    EXPECT_NEAR(canvasObject->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(canvasObject->transform().position().y, -1, 1e-4);

    auto* picture = veil.getComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    engine::Bounds2 b = picture->bounds();
    EXPECT_NEAR(b.min.x, 3 - camera.halfWidth(), 1e-3);
    EXPECT_NEAR(b.max.x, 3 + camera.halfWidth(), 1e-3);
    EXPECT_NEAR(b.min.y, -1 - 4.275f, 1e-3);
    EXPECT_NEAR(b.max.y, -1 + 4.275f, 1e-3);
}

} // namespace
} // namespace backgrounds_test
