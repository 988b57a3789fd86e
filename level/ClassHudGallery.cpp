/*
 * Plays a scripted tour of the HUD by counting its own updates and opening or closing a dialog
 * when the count equals a configured frame. The count is the only state: a closing step looks up
 * whatever dialog of its type is then alive, so each opening frame must come before its closing
 * frame.
 */
#include "level/ClassHudGallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/ClassSliderPause.h"
#include "menus/ClassSliderSettings.h"
#include "shop/ClassSliderYesNo.h"

void ClassHudGallery::awake() {
    // Before the banner and the HUD start, which read the level number.
    ClassLevelController::NumLevel = numLevel;
    ClassLevelMenu::ShowNumLevel(numLevel);
}

void ClassHudGallery::update() {
    // Counted before the tests, so the first update is frame 1 and a field set to 0 switches its
    // step off. Testing for equality makes a step run once: with the default 2, the pause dialog
    // opens on the second update and not again.
    ++frame_;
    if (frame_ == framePause)
        ClassLevelMenu::ShowSliderPause();
    // A dialog that has already gone is not found, and the step passes without effect.
    if (frame_ == frameClosePause)
        if (auto* pause = world().findObjectOfType<ClassSliderPause>())
            pause->clickClose();
    if (frame_ == frameComplete)
        world().instantiate("sliderCompleteLevel");
    if (frame_ == frameCloseComplete)
        if (auto* complete = world().findObjectOfType<ClassSliderCompleteLevel>())
            complete->clickClose();
    if (frame_ == frameSettings)
        world().instantiate("sliderSettings");
    if (frame_ == frameCloseSettings)
        if (auto* settings = world().findObjectOfType<ClassSliderSettings>())
            settings->clickClose();
    // The last step has no closing partner, so this dialog stays open.
    if (frame_ == frameYesNo)
        if (engine::GameObject* o = world().instantiate("sliderYesNo"))
            if (auto* yesNo = o->getComponentInChildren<ClassSliderYesNo>(true))
                yesNo->setText("Buy the pirate costume for 300 coins?", true, true, true, 46);
}

void ClassHudGallery::registerType(engine::Registry& registry) {
    registry.add<ClassHudGallery>("ClassHudGallery")
        .field("numLevel", &ClassHudGallery::numLevel)
        .field("framePause", &ClassHudGallery::framePause)
        .field("frameClosePause", &ClassHudGallery::frameClosePause)
        .field("frameComplete", &ClassHudGallery::frameComplete)
        .field("frameCloseComplete", &ClassHudGallery::frameCloseComplete)
        .field("frameSettings", &ClassHudGallery::frameSettings)
        .field("frameCloseSettings", &ClassHudGallery::frameCloseSettings)
        .field("frameYesNo", &ClassHudGallery::frameYesNo);
}
