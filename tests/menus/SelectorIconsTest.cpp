// The selector's icons are made from one prefab ("Prefabs/Selector/IconLevel") by
// ClassSelectorIcons: one per level, named, numbered and placed along the selector's path, each
// with its own parts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuWorld.h"
#include "core/ClassFlags.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorIcons.h"

namespace {

class SelectorIcons : public menus_test::MenuWorld {};

TEST_F(SelectorIcons, OnePerLevelNamedNumberedAndPlacedAlongThePath) {
    makeWorld({1, 2, 3});
    ASSERT_TRUE(world->loadSceneNow("Selector"));
    frames(1);
    auto* maker = world->findObjectOfType<ClassSelectorIcons>();
    ASSERT_NE(maker, nullptr);
    ASSERT_FALSE(maker->path.empty());
    std::set<int> numbers;
    for (ClassIconLevel* icon : ClassIconLevel::icons()) {
        const int n = icon->numLevel;
        numbers.insert(n);
        const engine::GameObject& o = icon->gameObject();
        EXPECT_EQ(o.name(), "icon" + std::to_string(n));
        EXPECT_EQ(o.parent(), &maker->gameObject()) << n;
        const auto* rect = o.getComponent<engine::UIRect>();
        ASSERT_NE(rect, nullptr);
        const engine::Vec2 want = maker->positionOf(n);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, want.x) << n;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, want.y) << n;
        // The references of the prefab point at this icon's own parts.
        ASSERT_TRUE(icon->picLock) << n;
        EXPECT_EQ(icon->picLock->parent(), &o) << n;
        ASSERT_TRUE(icon->textLevelOpen) << n;
        EXPECT_EQ(icon->textLevelOpen->gameObject().parent(), &o) << n;
    }
    EXPECT_EQ(static_cast<int>(numbers.size()), ClassFlags::CountLevels);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), ClassFlags::CountLevels);
}

// The lead icons sit where they are put; then the path repeats, each period's icons one
// `period` above the one before.
TEST(SelectorIconPath, LeadThenARepeatingPath) {
    ClassSelectorIcons maker;
    maker.lead = {{100, -426}};
    maker.path = {{-60, -213}, {440, -213}, {350, 0}, {-150, 0}};
    maker.period = {0, 426};
    EXPECT_FLOAT_EQ(maker.positionOf(1).x, 100);
    EXPECT_FLOAT_EQ(maker.positionOf(1).y, -426);
    EXPECT_FLOAT_EQ(maker.positionOf(2).x, -60);
    EXPECT_FLOAT_EQ(maker.positionOf(5).y, 0);
    EXPECT_FLOAT_EQ(maker.positionOf(6).x, -60);
    EXPECT_FLOAT_EQ(maker.positionOf(6).y, 213);
    maker.lead.clear();
    EXPECT_FLOAT_EQ(maker.positionOf(1).x, -60);
    EXPECT_FLOAT_EQ(maker.positionOf(5).y, 213);
    maker.path.clear();
    EXPECT_FLOAT_EQ(maker.positionOf(3).y, 852);
}

} // namespace
