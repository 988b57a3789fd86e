/*
 * Enters core's classes in the engine's registry in one fixed order. Most go through registerOnce,
 * which runs the class's own registerType; two are added by name alone through
 * registerStaticsHolder. Both ways look the class up first, so running the whole function again
 * adds nothing.
 */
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
#include "core/RegisterOnce.h"
#include "core/bodies/ClassControllerMouseObjects.h"
#include "core/bodies/ClassDynamicObjects.h"
#include "core/bodies/ClassMouseSelectedObjects.h"
#include "core/bodies/ClassSimpleObject.h"
#include "core/bodies/ClassStaticObjects.h"
#include "core/ui/ClassBaseButton.h"
#include "core/ui/ClassBaseMenuSlider.h"

namespace {

// Calls registry.add directly instead of T::registerType, so the class gets a name but no base,
// fields or methods from here.
template <class T> void registerStaticsHolder(engine::Registry& registry, const char* name) {
    if (!registry.find<T>())
        registry.add<T>(name);
}

} // namespace

void registerSpineTypes(engine::Registry& registry) {
    // Bases before the classes derived from them.
    registerOnce<ClassBaseObject>(registry);
    registerOnce<ClassTextKids>(registry);
    // Has to stay above ClassBaseButton, whose registration names it as its base.
    registerOnce<ClassMyObject>(registry);
    registerOnce<ClassBackgroundType>(registry);
    registerOnce<ClassBaseGameObject>(registry);
    registerOnce<ClassBaseAnimation>(registry);
    registerStaticsHolder<ClassFlags>(registry, "ClassFlags");
    registerStaticsHolder<ClassMath>(registry, "ClassMath");
    registerOnce<ClassSound>(registry);
    registerOnce<ClassMusic>(registry);

    // The body chain every level object derives from, and the pointer selection.
    registerOnce<ClassStaticObjects>(registry);
    // Names ClassStaticObjects as its base and is itself the base named by ClassSimpleObject, so
    // these lines cannot be swapped.
    registerOnce<ClassDynamicObjects>(registry);
    registerOnce<ClassSimpleObject>(registry);
    registerOnce<ClassControllerMouseObjects>(registry);
    // Its base is ClassSimpleObject, two lines up; the controller between them names no base.
    registerOnce<ClassMouseSelectedObjects>(registry);

    // The bases of the buttons and the dialogs.
    registerOnce<ClassBaseButton>(registry);
    registerOnce<ClassBaseMenuSlider>(registry);
}
