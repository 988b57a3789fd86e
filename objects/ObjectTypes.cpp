#include "objects/ObjectTypes.h"

#include "engine/core/Reflection.h"
#include "objects/BreakableTypes.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassAcornsStar.h"
#include "objects/ClassPiggy.h"
#include "objects/ClassPiggyAnimation.h"
#include "ropes/ClassFingerSelect.h"
#include "ropes/ClassFingerStart.h"
#include "ropes/ClassFingerStartRazlom.h"
#include "ropes/ClassLevel3StartFinger.h"
#include "ropes/ClassTutForLevel2.h"

namespace {
template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}
} // namespace

void registerObjectTypes(engine::Registry& registry) {
    registerOnce<ClassPiggyAnimation>(registry);
    registerOnce<ClassPiggy>(registry);
    registerOnce<ClassAcorn>(registry);
    registerOnce<ClassAcornsStar>(registry);
    registerBreakableTypes(registry);

    registerOnce<ClassFingerStart>(registry);
    registerOnce<ClassFingerSelect>(registry);
    registerOnce<ClassFingerStartRazlom>(registry);
    registerOnce<ClassTutForLevel2>(registry);
    registerOnce<ClassLevel3StartFinger>(registry);
}
