/*
 * Builds the icon column when it wakes, numbering the icons from 1 and asking positionOf for each
 * place. Positions depend only on the number and the scene's lists, so no icon relies on the one
 * before it.
 */
#include "menus/ClassSelectorIcons.h"

#include <algorithm>

#include "core/ClassFlags.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "menus/ClassIconLevel.h"

void ClassSelectorIcons::awake() {
    // A count of zero or less means all ClassFlags::CountLevels levels.
    const int n = count > 0 ? count : ClassFlags::CountLevels;
    for (int number = 1; number <= n; ++number) {
        engine::GameObject* icon = world().instantiate(iconPrefab, &gameObject());
        if (!icon)
            return; // the prefab is missing: logged once by the resources
        icon->setName("icon" + std::to_string(number));
        if (auto* rect = icon->getComponent<engine::UIRect>())
            rect->setAnchoredPosition(positionOf(number));
        if (auto* level = icon->getComponent<ClassIconLevel>())
            level->numLevel = number;
        else
            engine::log::warn("ClassSelectorIcons: " + iconPrefab + " has no ClassIconLevel");
    }
}

engine::Vec2 ClassSelectorIcons::positionOf(int number) const {
    if (number >= 1 && number <= static_cast<int>(lead.size()))
        return lead[static_cast<size_t>(number - 1)];
    // Index among the icons after the lead; the clamp keeps a number below 1 from giving a
    // negative index.
    const int i = std::max(0, number - 1 - static_cast<int>(lead.size()));
    // Without a path the icons form a straight line, one period apart, starting at the origin.
    if (path.empty())
        return period * static_cast<float>(i);
    const int n = static_cast<int>(path.size());
    // With 2 lead positions and 3 path points, level 7 has i = 4: path[1] shifted by one period.
    return path[static_cast<size_t>(i % n)] + period * static_cast<float>(i / n);
}

void ClassSelectorIcons::registerType(engine::Registry& registry) {
    registry.add<ClassSelectorIcons>("ClassSelectorIcons")
        .field("iconPrefab", &ClassSelectorIcons::iconPrefab)
        .field("count", &ClassSelectorIcons::count)
        .field("lead", &ClassSelectorIcons::lead)
        .field("path", &ClassSelectorIcons::path)
        .field("period", &ClassSelectorIcons::period);
}
