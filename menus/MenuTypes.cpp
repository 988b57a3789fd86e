#include "menus/MenuTypes.h"

#include "engine/core/Reflection.h"
#include "menus/ClassBaseButton.h"
#include "menus/ClassBaseSelectorFon.h"
#include "menus/ClassBrokenEggsSelector.h"
#include "menus/ClassButClickIconSelector.h"
#include "menus/ClassCanvasMainMenu.h"
#include "menus/ClassCreditsCanvasMenu.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassObjInSelector.h"
#include "menus/ClassPreloader.h"
#include "menus/ClassSelectorCanvasMenu.h"
#include "menus/ClassSelectorIcons.h"
#include "menus/ClassSelectorScroll.h"
#include "menus/ClassTestMenu.h"

namespace {

template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}

} // namespace

void registerMenuTypes(engine::Registry& registry) {
    // The button base belongs to the menu buttons; it is added here too when they are not yet.
    registerOnce<ClassBaseButton>(registry);
    registerOnce<ClassPreloader>(registry);
    registerOnce<ClassCanvasMainMenu>(registry);
    registerOnce<ClassCreditsCanvasMenu>(registry);
    registerOnce<ClassTestMenu>(registry);
    registerOnce<ClassIconLevel>(registry);
    registerOnce<ClassSelectorIcons>(registry);
    registerOnce<ClassSelectorScroll>(registry);
    registerOnce<ClassSelectorCanvasMenu>(registry);
    registerOnce<ClassBrokenEggsSelector>(registry);
    registerOnce<ClassButClickIconSelector>(registry);
    registerOnce<ClassBaseSelectorFon>(registry);
    registerOnce<ClassObjInSelector>(registry);
}
