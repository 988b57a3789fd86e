/*
 * Links the end of the intro animation to the acorn generator and picks the scene for Play from a
 * saved flag.
 */
#include "menus/ClassButtonPlay.h"

#include "core/Prefs.h"
#include "engine/core/Reflection.h"
#include "menus/ClassAcornsGenerateMenu.h"
#include "menus/ClassIconLevel.h"

void ClassButtonPlay::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    // The generator is reached through its static reference, which may be empty; the animation
    // then simply ends.
    if (ClassAcornsGenerateMenu* generator = ClassAcornsGenerateMenu::AcornsGenerateMenu.get())
        generator->isStart = true;
}

const std::string& ClassButtonPlay::sceneAfterPlay() {
    return Prefs::getInt(ClassIconLevel::IsStoryWas) == 1 ? SCENE_SELECTOR : SCENE_STORY;
}

void ClassButtonPlay::registerType(engine::Registry& registry) {
    registry.add<ClassButtonPlay>("ClassButtonPlay")
        .base<ClassBaseAnimation>()
        .method("stopAnimate", &ClassButtonPlay::stopAnimate);
}
