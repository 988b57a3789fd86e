// The selector's first view at 1280 x 720: the current level is in sight and no icon (nor the
// current level's ring) is cut by the top or bottom edge of the screen.

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorScroll.h"

namespace {

class SelectorViewTest : public menus_test::MenuWorld {};

TEST_F(SelectorViewTest, TheFirstViewShowsTheCurrentLevelAndCutsNoIcon) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "the kids edition opens the list at its remembered position instead";
    // In canvas units, which cover the screen's height whatever the camera's size.
    constexpr float kHalfIcon = 95;  // 190 canvas units
    constexpr float kHalfRing = 113; // the current level's ring
    constexpr float halfView = 540;  // half of the canvas's 1080
    for (int current : {1, 2, 8, 40, 78, 79}) {
        SCOPED_TRACE(current);
        for (int n = 1; n <= current; ++n)
            Prefs::setInt(Prefs::levelKey(ClassIconLevel::OpenLevel, n), 1);
        Prefs::setInt(ClassIconLevel::NumCurrentLevel, current);
        std::set<int> levels;
        for (int n = 1; n <= 79; ++n)
            levels.insert(n); // every level has a scene, so the icons show their keys
        makeWorld(levels);
        ASSERT_TRUE(world->loadSceneNow("Selector"));
        frames(3);
        const engine::Canvas* canvas = world->findObjectOfType<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const float unit = canvas->worldUnitsPerCanvasUnit();
        const float centre = canvas->transform().position().y;
        int whole = 0;
        for (ClassIconLevel* icon : world->findObjectsOfType<ClassIconLevel>()) {
            float y = (icon->transform().position().y - centre) / unit;
            float half = icon->isCurrent ? kHalfRing : kHalfIcon;
            bool inside = y + half <= halfView && y - half >= -halfView;
            bool outside = y - kHalfIcon >= halfView || y + kHalfIcon <= -halfView;
            EXPECT_TRUE(inside || outside) << "icon " << icon->numLevel << " at " << y;
            whole += inside;
            if (icon->numLevel == current) {
                EXPECT_TRUE(inside) << "the current level is in sight";
            }
        }
        EXPECT_GE(whole, 9) << "the view is filled";
    }
}

} // namespace
