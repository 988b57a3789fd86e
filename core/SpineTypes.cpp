#include "core/SpineTypes.h"

#include "core/ClassBackgroundType.h"
#include "core/ClassBaseAnimation.h"
#include "core/ClassBaseGameObject.h"
#include "core/ClassBaseObject.h"
#include "core/ClassFlags.h"
#include "core/ClassMath.h"
#include "core/ClassMusic.h"
#include "core/ClassMyObject.h"
#include "core/ClassSound.h"
#include "core/ClassTextKids.h"
#include "engine/core/Reflection.h"
#include "level/ClassLevelController.h"
#include "level/ClassPelena.h"
#include "level/ClassScores.h"
#include "level/HudTypes.h"
#include "menus/AutoFade.h"
#include "menus/AutoFadeAlternative.h"
#include "menus/ClassFade.h"
#include "menus/Loading.h"
#include "menus/MenuTypes.h"
#include "objects/ClassDynamicObjects.h"
#include "objects/ClassStaticObjects.h"
#include "services/ClassPlayFreeInLevel.h"
#include "services/ServiceTypes.h"
#include "shop/ShopTypes.h"

namespace {

// Classes other registration functions may also register (the level bodies) are added once.
template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}

template <class T> void registerStaticsHolder(engine::Registry& registry, const char* name) {
    if (!registry.find<T>())
        registry.add<T>(name);
}

} // namespace

void registerSpineTypes(engine::Registry& registry) {
    // Bases before the classes derived from them; this runs before the other game registrations.
    registerOnce<ClassBaseObject>(registry);
    registerOnce<ClassTextKids>(registry);
    registerOnce<ClassMyObject>(registry);
    registerOnce<ClassBackgroundType>(registry);
    registerOnce<ClassBaseGameObject>(registry);
    registerOnce<ClassBaseAnimation>(registry);
    registerStaticsHolder<ClassFlags>(registry, "ClassFlags");
    registerStaticsHolder<ClassMath>(registry, "ClassMath");
    registerOnce<ClassSound>(registry);
    registerOnce<ClassMusic>(registry);

    registerOnce<ClassStaticObjects>(registry);
    registerOnce<ClassDynamicObjects>(registry);
    registerOnce<ClassLevelController>(registry);
    registerOnce<ClassScores>(registry);
    registerOnce<ClassPelena>(registry);

    registerOnce<AutoFade>(registry);
    registerOnce<ClassFade>(registry);
    registerOnce<Loading>(registry);
    registerOnce<AutoFadeAlternative>(registry);

    registerOnce<ClassPlayFreeInLevel>(registry);

    // The HUD, dialogs, buttons and advertising bookkeeping (level/HudTypes.cpp) come with the
    // spine so that every world that makes levels can also make their HUD.
    registerHudTypes(registry);

    // Start-up, menus, selector and the game service; each registers a class only once, so
    // wiring these again elsewhere is harmless.
    registerMenuTypes(registry);
    registerServiceTypes(registry);
    registerShopTypes(registry);
}
