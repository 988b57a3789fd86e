/*
 * Offers static calls around a single dialog instance. Show creates it from the resource when none
 * is alive, otherwise refills the existing one, passes the text and button choices down to the
 * ClassSliderYesNo below its root, and may start a closing timer. The gameplay pause set by Show
 * is lifted in onDestroy.
 */
#include "shop/ClassSliderYesNoMain.h"

#include "core/GameWorld.h"
#include "core/LevelState.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shop/ClassSliderYesNo.h"

engine::Ref<ClassSliderYesNoMain> ClassSliderYesNoMain::SliderYesNoMain;

void ClassSliderYesNoMain::Show(const std::string& text, bool isShowOk, bool isShowClose,
                                bool isStartWithMove, int timeWaitToClose, int fontSize) {
    LevelState::IsGamePlayPause = true;
    if (!SliderYesNoMain) {
        engine::World* world = gameWorldOrNull();
        engine::GameObject* root = world ? world->instantiate(RESOURCE) : nullptr;
        SliderYesNoMain = root ? root->getComponent<ClassSliderYesNoMain>() : nullptr;
        if (!SliderYesNoMain) {
            engine::log::warn("ClassSliderYesNoMain: the resource \"" + RESOURCE +
                              "\" has no ClassSliderYesNoMain on its root");
            // The unusable object is removed, and the pause is lifted by hand because there is no
            // instance whose onDestroy would do it.
            if (root)
                world->destroy(root);
            LevelState::IsGamePlayPause = false;
            return;
        }
    }
    SliderYesNoMain->setText(text, isShowOk, isShowClose, isStartWithMove, fontSize);
    // Zero or less starts no timer, and the dialog waits for a button or Close.
    if (timeWaitToClose > 0)
        SliderYesNoMain->startAutimaticClose(timeWaitToClose);
}

void ClassSliderYesNoMain::Close() {
    if (ClassSliderYesNoMain* main = SliderYesNoMain.get())
        if (ClassSliderYesNo* d = main->dialog())
            d->clickClose();
}

// Null when the child or its component is absent, which both callers check for.
ClassSliderYesNo* ClassSliderYesNoMain::dialog() const {
    engine::GameObject* move = gameObject().findChild("Canvas/PanelMove");
    return move ? move->getComponent<ClassSliderYesNo>() : nullptr;
}

void ClassSliderYesNoMain::setText(const std::string& text, bool isShowOk, bool isShowClose,
                                   bool isStartWithMove, int fontSize) {
    if (ClassSliderYesNo* d = dialog())
        d->setText(text, isShowOk, isShowClose, isStartWithMove, fontSize);
}

void ClassSliderYesNoMain::startAutimaticClose(int timeWaitToClose) {
    startRoutine(waitClose(timeWaitToClose));
}

engine::Routine ClassSliderYesNoMain::waitClose(int timeWaitToClose) {
    // Real time keeps the countdown running even if the game clock is slowed or stopped.
    co_await engine::realSeconds(static_cast<float>(timeWaitToClose));
    Close();
}

void ClassSliderYesNoMain::onDestroy() {
    LevelState::IsGamePlayPause = false;
    if (SliderYesNoMain.get() == this)
        SliderYesNoMain.reset();
}

void ClassSliderYesNoMain::registerType(engine::Registry& registry) {
    registry.add<ClassSliderYesNoMain>("ClassSliderYesNoMain");
}
