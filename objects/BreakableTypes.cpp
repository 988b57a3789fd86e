/*
 * Adds a group of object types to the registry through a local helper that skips those already
 * present. The function can therefore be called again, or after another group has registered one
 * of the same types, without entering a type twice.
 */
#include "objects/BreakableTypes.h"

#include "engine/core/Reflection.h"
#include "objects/ClassAreaCrack.h"
#include "objects/ClassAreaCrackComponent.h"
#include "objects/ClassAreaMass.h"
#include "objects/ClassBaseCircleObject.h"
#include "objects/ClassBlow.h"
#include "objects/ClassBoom.h"
#include "objects/ClassBoomRay.h"
#include "objects/ClassDestroyObjects.h"
#include "objects/ClassFire.h"
#include "objects/ClassOskolki.h"
#include "objects/ClassPartGo.h"
#include "objects/ClassPicBoom.h"
#include "objects/ClassPuzyr.h"

namespace {
// The lookup is by type, so T needs only a static registerType. T cannot be deduced from the
// argument and must be written out at each call.
template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}
} // namespace

void registerBreakableTypes(engine::Registry& registry) {
    registerOnce<ClassDestroyObjects>(registry);
    registerOnce<ClassBaseCircleObject>(registry);
    registerOnce<ClassAreaCrack>(registry);
    registerOnce<ClassAreaCrackComponent>(registry);
    registerOnce<ClassBlow>(registry);
    registerOnce<ClassPuzyr>(registry);
    registerOnce<ClassBoom>(registry);
    registerOnce<ClassBoomRay>(registry);
    registerOnce<ClassPartGo>(registry);
    registerOnce<ClassFire>(registry);
    registerOnce<ClassAreaMass>(registry);
    registerOnce<ClassPicBoom>(registry);
    registerOnce<ClassOskolki>(registry);
}
