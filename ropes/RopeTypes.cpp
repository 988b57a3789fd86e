#include "ropes/RopeTypes.h"

#include "engine/core/Reflection.h"
#include "level/ClassControllerMouseObjects.h"
#include "level/ClassFonGame.h"
#include "level/ClassMouseSelectedObjects.h"
#include "objects/ClassDynamicObjects.h"
#include "objects/ClassFlash.h"
#include "objects/ClassLevelObject.h"
#include "objects/ClassPlaka.h"
#include "objects/ClassPlatformLimit.h"
#include "objects/ClassRock.h"
#include "objects/ClassShipy.h"
#include "objects/ClassSimpleObject.h"
#include "objects/ClassStaticObjects.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassCutLine.h"
#include "ropes/ClassCutPoint.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassDyrkaPunktir.h"
#include "ropes/ClassLine.h"
#include "ropes/ClassLink.h"
#include "ropes/ClassPrisoska.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/ClassRopeReady.h"
#include "ropes/ClassStaticRopeObject.h"

namespace {
template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}
} // namespace

void registerRopeTypes(engine::Registry& registry) {
    // Bases before the classes derived from them.
    registerOnce<ClassStaticObjects>(registry);
    registerOnce<ClassDynamicObjects>(registry);
    registerOnce<ClassSimpleObject>(registry);
    registerOnce<ClassLevelObject>(registry);
    registerOnce<ClassPlaka>(registry);
    registerOnce<ClassRock>(registry);
    registerOnce<ClassShipy>(registry);
    registerOnce<ClassPlatformLimit>(registry);
    registerOnce<ClassFlash>(registry);

    registerOnce<ClassControllerMouseObjects>(registry);
    registerOnce<ClassMouseSelectedObjects>(registry);
    registerOnce<ClassFonGame>(registry);

    registerOnce<ClassRopeObject>(registry);
    registerOnce<ClassStaticRopeObject>(registry);
    registerOnce<ClassPrisoska>(registry);
    registerOnce<ClassRopeReady>(registry);
    registerOnce<ClassLink>(registry);
    registerOnce<ClassRope>(registry);

    registerOnce<ClassControlRopes>(registry);
    registerOnce<ClassDyrka>(registry);
    registerOnce<ClassDyrkaPunktir>(registry);
    registerOnce<ClassCutLine>(registry);
    registerOnce<ClassLine>(registry);
    registerOnce<ClassCutPoint>(registry);
}
