/*
 * Adds the background, rock and scenery components to the registry that scene files rely on.
 * Classes with a static registerType describe themselves, and the empty marker classes are added
 * here by name alone.
 */
#include "level/BackgroundTypes.h"

#include "engine/core/Reflection.h"
#include "level/ClassAllFonsElements.h"
#include "level/ClassBaseFonWithImage.h"
#include "level/ClassCamera1.h"
#include "level/ClassDerzhatel.h"
#include "level/ClassFon.h"
#include "level/ClassFonElements.h"
#include "level/ClassFonElements2.h"
#include "level/ClassFonLevel.h"
#include "level/ClassPicFon.h"
#include "level/ClassRockLine.h"
#include "level/HiResScreenShots.h"
#include "level/SceneryPlacement.h"
#include "level/TestMesh.h"

// ClassPelena registers with the level spine (its Init is called by the level controller).
void registerBackgroundTypes(engine::Registry& registry) {
    ClassFonLevel::registerType(registry);
    ClassFonElements::registerType(registry);
    ClassRockLine::registerType(registry);
    ClassDerzhatel::registerType(registry);
    ClassPicFon::registerType(registry);
    ClassBaseFonWithImage::registerType(registry);
    // These four add nothing to Behaviour, so a name is all they need; a field given to one later
    // must also be listed here before a scene can set it.
    registry.add<ClassFon>("ClassFon");
    registry.add<ClassFonElements2>("ClassFonElements2");
    registry.add<ClassAllFonsElements>("ClassAllFonsElements");
    registry.add<ClassCamera1>("ClassCamera1");
    TestMesh::registerType(registry);
    SceneryPlacement::registerType(registry);
    HiResScreenShots::registerType(registry);
}
