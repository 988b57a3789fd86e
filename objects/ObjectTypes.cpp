#include "objects/ObjectTypes.h"

#include "core/RegisterOnce.h"
#include "objects/BreakableTypes.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassAcornsStar.h"
#include "objects/ClassLevelObject.h"
#include "objects/ClassPiggy.h"
#include "objects/ClassPiggyAnimation.h"
#include "objects/ClassPlaka.h"
#include "objects/ClassPlatformLimit.h"
#include "objects/ClassRock.h"
#include "objects/ClassShipy.h"
#include "objects/GadgetTypes.h"

void registerObjectTypes(engine::Registry& registry) {
    // The level bodies.
    registerOnce<ClassLevelObject>(registry);
    registerOnce<ClassPlaka>(registry);
    registerOnce<ClassRock>(registry);
    registerOnce<ClassShipy>(registry);
    registerOnce<ClassPlatformLimit>(registry);

    // The piggy and the acorns.
    registerOnce<ClassPiggyAnimation>(registry);
    registerOnce<ClassPiggy>(registry);
    registerOnce<ClassAcorn>(registry);
    registerOnce<ClassAcornsStar>(registry);

    // Breakables and the forces and effects that act on level bodies.
    registerBreakableTypes(registry);

    // Gadgets the player operates, hazards and triggers.
    registerGadgetTypes(registry);
}
