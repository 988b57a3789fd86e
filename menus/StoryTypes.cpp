/*
 * Registers the story screen, its panels and the main menu's scenery in one fixed sequence. The
 * story part's base comes first, and the types that build on level objects rely on those having
 * been registered before the call.
 */
#include "menus/StoryTypes.h"

#include "core/RegisterOnce.h"
#include "engine/core/Reflection.h"
#include "menus/ClassAcornInMenu.h"
#include "menus/ClassAcornsGenerateMenu.h"
#include "menus/ClassBasePartStory.h"
#include "menus/ClassButStoryNext.h"
#include "menus/ClassButtonPlay.h"
#include "menus/ClassMenuBurst.h"
#include "menus/ClassMovePanelButtonMenu.h"
#include "menus/ClassNameMenu.h"
#include "menus/ClassNameMenu2.h"
#include "menus/ClassOblMenu.h"
#include "menus/ClassPartStory1.h"
#include "menus/ClassPartStory2.h"
#include "menus/ClassPartStory3.h"
#include "menus/ClassPartStory4.h"
#include "menus/ClassPartStoryButton.h"
#include "menus/ClassPhisAcornInMenu.h"
#include "menus/ClassPiggy2.h"
#include "menus/ClassStory.h"
#include "menus/ClassSwin2Menu.h"
#include "objects/hazards/ClassZapret.h"

void registerStoryTypes(engine::Registry& registry) {
    registerOnce<ClassBasePartStory>(registry);
    registerOnce<ClassPartStory1>(registry);
    registerOnce<ClassPartStory2>(registry);
    registerOnce<ClassPartStory3>(registry);
    registerOnce<ClassPartStory4>(registry);
    registerOnce<ClassPartStoryButton>(registry);
    registerOnce<ClassMovePanelButtonMenu>(registry);
    registerOnce<ClassNameMenu>(registry);
    registerOnce<ClassNameMenu2>(registry);
    // Its start method reaches playMus by name, so the music depends on this registration.
    registerOnce<ClassStory>(registry);
    registerOnce<ClassButStoryNext>(registry);
    registerOnce<ClassButtonPlay>(registry);
    registerOnce<ClassAcornsGenerateMenu>(registry);
    registerOnce<ClassPhisAcornInMenu>(registry);
    registerOnce<ClassMenuBurst>(registry);
    registerOnce<ClassAcornInMenu>(registry);
    registerOnce<ClassOblMenu>(registry);
    // Names ClassBaseAnimation as its base, which is not on this list and has to come from an
    // earlier registration.
    registerOnce<ClassSwin2Menu>(registry);
    // Lives with the level's hazards, not with the menus, but is registered here along with the
    // scenery.
    registerOnce<ClassZapret>(registry);
    registerOnce<ClassPiggy2>(registry);
}
