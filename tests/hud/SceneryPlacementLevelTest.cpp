// In a level, each season scenery piece stands inside its span at a place of that level's own:
// the same piece stands elsewhere on the next level.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "HudWorld.h"
#include "engine/core/GameObject.h"
#include "level/ClassLevelController.h"
#include "level/SceneryPlacement.h"

namespace {

class SceneryInALevel : public hud_test::HudWorld {
protected:
    // The x of every placed piece of the level, after its first frames.
    std::vector<std::pair<std::string, float>> piecesOf(int level) {
        makeWorld();
        useGameScenes();
        ClassLevelController::clearLevelLeftovers();
        EXPECT_TRUE(world->loadSceneNow("Level_" + std::to_string(level)));
        frames(2);
        std::vector<std::pair<std::string, float>> out;
        for (const auto& object : world->objects())
            if (const auto* piece = object->getComponent<SceneryPlacement>()) {
                const float x = object->transform().localPosition().x;
                EXPECT_GE(x, piece->xMin) << object->name();
                EXPECT_LE(x, piece->xMax) << object->name();
                out.emplace_back(object->name(), x);
            }
        return out;
    }
};

TEST_F(SceneryInALevel, EachLevelPlacesItsPiecesInsideTheirSpansAndNotAsTheNextLevelDoes) {
    const auto a = piecesOf(43);
    const auto b = piecesOf(44);
    ASSERT_FALSE(a.empty()) << "the winter scenery has placed pieces";
    ASSERT_EQ(a.size(), b.size());
    int moved = 0;
    for (size_t i = 0; i < a.size(); ++i)
        moved += std::abs(a[i].second - b[i].second) > 0.05f;
    EXPECT_GE(moved, static_cast<int>(a.size()) - 1) << "the pieces stand elsewhere on level 44";
}

} // namespace
