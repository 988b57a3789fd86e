/*
 * Adds eighteen types to the registry through registerOnce, nine operated gadgets and then nine
 * hazards and triggers. registerObjectTypes calls it last, after the level bodies, the piggy and
 * acorns, and the breakables. A new gadget or hazard needs its header and its own line here.
 */
#include "objects/GadgetTypes.h"

#include "core/RegisterOnce.h"
#include "objects/gadgets/ClassAnimJumpPlatform.h"
#include "objects/gadgets/ClassAutoMovePlatform.h"
#include "objects/gadgets/ClassFan.h"
#include "objects/gadgets/ClassJumpPlatform.h"
#include "objects/gadgets/ClassKoleso.h"
#include "objects/gadgets/ClassMoveButton.h"
#include "objects/gadgets/ClassMovePlatform.h"
#include "objects/gadgets/ClassRotateVentil.h"
#include "objects/gadgets/ClassVeter.h"
#include "objects/hazards/ClassKoluchka.h"
#include "objects/hazards/ClassRevolute.h"
#include "objects/hazards/ClassRomashka.h"
#include "objects/hazards/ClassVetrinka.h"
#include "objects/hazards/ClassWakeUpFromBee.h"
#include "objects/hazards/ClassWallForBeeIfNoWater.h"
#include "objects/hazards/ClassZapret.h"
#include "objects/hazards/ClassZapret2.h"
#include "objects/hazards/DestroyOnTrigger.h"

void registerGadgetTypes(engine::Registry& registry) {
    // The gadgets the player operates.
    registerOnce<ClassFan>(registry);
    // The bubble's isMovePlatform looks for the registered name "ClassMovePlatform" to spare these
    // platforms from its burst.
    registerOnce<ClassMovePlatform>(registry);
    registerOnce<ClassAutoMovePlatform>(registry);
    registerOnce<ClassJumpPlatform>(registry);
    registerOnce<ClassAnimJumpPlatform>(registry);
    registerOnce<ClassRotateVentil>(registry);
    registerOnce<ClassMoveButton>(registry);
    registerOnce<ClassKoleso>(registry);
    registerOnce<ClassVeter>(registry);

    // Hazards and triggers.
    registerOnce<ClassKoluchka>(registry);
    registerOnce<ClassRevolute>(registry);
    registerOnce<DestroyOnTrigger>(registry);
    registerOnce<ClassWakeUpFromBee>(registry);
    registerOnce<ClassWallForBeeIfNoWater>(registry);
    registerOnce<ClassVetrinka>(registry);
    // This registration carries playAnimate and stopAnimate by name; the sign's clip ends by
    // calling the latter, which hides it.
    registerOnce<ClassZapret>(registry);
    registerOnce<ClassZapret2>(registry);
    registerOnce<ClassRomashka>(registry);
}
