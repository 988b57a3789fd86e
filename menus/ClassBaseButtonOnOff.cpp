/*
 * Keeps the state in isModeOff and passes both the initial load and later clicks through
 * changeMode(), which flips the state, updates picture and mute, and saves the result.
 */
#include "menus/ClassBaseButtonOnOff.h"

#include <cstdlib>

#include "core/Prefs.h"
#include "engine/core/Reflection.h"

void ClassBaseButtonOnOff::start() {
    ClassBaseButton::start();
    int saved = Prefs::getInt(saveKey());
    // The saved value is loaded inverted because changeMode() flips it straight back: a saved 1
    // becomes 0 here, setModeOff() makes it 1 again, and the same 1 is saved.
    isModeOff = std::abs(saved - 1);
    changeMode();
}

void ClassBaseButtonOnOff::onClick() {
    ClassBaseButton::onClick();
    changeMode();
}

void ClassBaseButtonOnOff::changeMode() {
    if (isModeOff == 1)
        setModeOn();
    else
        setModeOff();
    Prefs::setInt(saveKey(), isModeOff);
}

void ClassBaseButtonOnOff::setModeOn() {
    isModeOff = 0;
    if (bImage)
        bImage->setSprite(spriteOn);
    applyMute(false);
}

void ClassBaseButtonOnOff::setModeOff() {
    isModeOff = 1;
    if (bImage)
        bImage->setSprite(spriteOff);
    applyMute(true);
}

void ClassBaseButtonOnOff::registerType(engine::Registry& registry) {
    registry.add<ClassBaseButtonOnOff>("ClassBaseButtonOnOff")
        .base<ClassBaseButton>()
        .field("spriteOff", &ClassBaseButtonOnOff::spriteOff)
        .field("spriteOn", &ClassBaseButtonOnOff::spriteOn);
}
