/*
 * Registers the piggy's animation base and its costume pieces, skipping types the registry already
 * holds, so a repeated call adds nothing.
 */
#include "objects/PiggyTypes.h"

#include "engine/core/Reflection.h"
#include "objects/ClassEggGlaza.h"
#include "objects/ClassEggOchki.h"
#include "objects/ClassEggRot.h"
#include "objects/ClassEggShapka.h"
#include "objects/ClassEggSliz.h"
#include "objects/ClassEggTresch.h"
#include "objects/ClassNos.h"
#include "objects/ClassPartEgg.h"
#include "objects/ClassPiggyAnimation.h"
#include "objects/ClassTeloEgg.h"
#include "objects/ClassVarezhki.h"
#include "objects/ClassVarezhkiL.h"

namespace {
// The piggy's animation base is also registered with the level's characters.
template <class T> void registerOnce(engine::Registry& registry) {
    // The lookup comes first because registerObjectTypes also registers ClassPiggyAnimation, and
    // either call may find it already there.
    if (!registry.find<T>())
        T::registerType(registry);
}
} // namespace

void registerPiggyTypes(engine::Registry& registry) {
    registerOnce<ClassPiggyAnimation>(registry);
    // Goes in ahead of the pieces: ClassTeloEgg and both mittens name ClassPartEgg as their base
    // when they register.
    registerOnce<ClassPartEgg>(registry);
    registerOnce<ClassTeloEgg>(registry);
    registerOnce<ClassEggGlaza>(registry);
    registerOnce<ClassEggRot>(registry);
    registerOnce<ClassEggShapka>(registry);
    registerOnce<ClassEggOchki>(registry);
    registerOnce<ClassVarezhki>(registry);
    registerOnce<ClassVarezhkiL>(registry);
    registerOnce<ClassNos>(registry);
    registerOnce<ClassEggTresch>(registry);
    registerOnce<ClassEggSliz>(registry);
}
