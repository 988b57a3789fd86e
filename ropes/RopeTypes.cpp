/*
 * Enters the classes of the rope code into the reflection registry, one registerOnce() call each.
 * The order of the calls matters, because a class names its base when it registers. Calling the
 * function again adds nothing, since classes already registered are skipped.
 */
#include "ropes/RopeTypes.h"

#include "core/RegisterOnce.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassCutLine.h"
#include "ropes/ClassCutPoint.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassDyrkaPunktir.h"
#include "ropes/ClassFingerSelect.h"
#include "ropes/ClassFingerStart.h"
#include "ropes/ClassFingerStartRazlom.h"
#include "ropes/ClassFlash.h"
#include "ropes/ClassLevel3StartFinger.h"
#include "ropes/ClassLine.h"
#include "ropes/ClassLink.h"
#include "ropes/ClassPrisoska.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/ClassRopeReady.h"
#include "ropes/ClassRotateRope.h"
#include "ropes/ClassStaticRopeObject.h"
#include "ropes/ClassTutForLevel2.h"

void registerRopeTypes(engine::Registry& registry) {
    // Bases before the classes derived from them.
    registerOnce<ClassFlash>(registry);
    // Has to precede ClassStaticRopeObject, whose registerType() names this class as its base. A
    // new anchor type derived from it belongs somewhere below this line.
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
    registerOnce<ClassRotateRope>(registry);

    // The finger tutorials of the first levels.
    registerOnce<ClassFingerStart>(registry);
    registerOnce<ClassFingerSelect>(registry);
    registerOnce<ClassFingerStartRazlom>(registry);
    registerOnce<ClassTutForLevel2>(registry);
    registerOnce<ClassLevel3StartFinger>(registry);
}
