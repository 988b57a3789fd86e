/*
 * Turns the saved level keys into the look of one selector icon, and turns a tap on it into a
 * level load. On start an icon first takes the locked look, then loadShareData reads the keys and
 * layers open, current, passed and skipped over it in that order, each step overriding pictures
 * set by the one before. Most state changes also write their key, so drawing an icon can change
 * the save. Live icons share a static list, through which the current mark is cleared or found.
 */
#include "menus/ClassIconLevel.h"

#include <algorithm>

#include "core/ClassFlags.h"
#include "core/ClassMusic.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "menus/AutoFade.h"
#include "menus/ClassSelectorScroll.h"
#include "ropes/ClassFingerSelect.h"
#include "services/ClassLinks.h"

LiveList<ClassIconLevel> ClassIconLevel::ArrIcons;

namespace {

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get())
        g->setActive(shown);
}

void tint(const engine::Ref<engine::UIImage>& image, engine::Color c) {
    if (engine::UIImage* i = image.get())
        i->color = c;
}

std::string key(const std::string& prefix, int n) {
    return Prefs::levelKey(prefix, n);
}

} // namespace

bool ClassIconLevel::isLevelOpen(int n) {
    return n == 1 || Prefs::getInt(key(OpenLevel, n)) == 1;
}

// Reads the key alone, unlike isLevelOpen: level 1 gives false on a new save until its icon has
// run open(), which writes the key.
bool ClassIconLevel::GetIsLevelOpen(int n) {
    return Prefs::getInt(key(OpenLevel, n)) == 1;
}

bool ClassIconLevel::GetIsLevelPassed(int n) {
    return Prefs::getInt(key(PassedLevel, n)) == 1;
}

bool ClassIconLevel::GetIs3LevelsCreared() {
    return GetIsLevelPassed(1) && GetIsLevelPassed(2) && GetIsLevelPassed(3);
}

std::vector<ClassIconLevel*> ClassIconLevel::icons() {
    return ArrIcons.items();
}

// Clears the mark on the icons only; the saved NumCurrentLevel stays as it was.
void ClassIconLevel::CancelCurrent() {
    for (ClassIconLevel* icon : ArrIcons.items()) {
        setShown(icon->picCurrent, false);
        icon->isCurrent = false;
    }
}

// The result is 0 when no listed icon is current, which a caller can't tell from a current icon
// standing at y = 0.
float ClassIconLevel::GetCurrentPositionY() {
    for (ClassIconLevel* icon : ArrIcons.items())
        if (icon->isCurrent)
            return icon->transform().position().y;
    return 0;
}

void ClassIconLevel::showNumbers(bool shown) {
    if (engine::UIText* t = textLevelOpen.get())
        t->enabled = shown;
    if (engine::UIText* t = textLevelPassed.get())
        t->enabled = shown;
}

void ClassIconLevel::start() {
    ClassMyObject::start();
    soundClick = ClassSound::GetAudioclipByName("Sounds/clickBut");
    std::string number = std::to_string(numLevel);
    if (engine::UIText* t = textLevelOpen.get())
        t->setText(number);
    if (engine::UIText* t = textLevelPassed.get())
        t->setText(number);
    setShown(picCurrent, false);
    close();
    loadShareData();
    // Joined last, so the static functions meet this icon only once its saved state has been
    // applied.
    ArrIcons.add(this);
}

void ClassIconLevel::destroy() {
    ArrIcons.remove(this);
    ClassMyObject::destroy();
}

// The level number doubles as the scene index, here and in the load in clickSelect. An index
// without a name counts as no scene.
bool ClassIconLevel::hasScene() const {
    const std::string* name = world().scenes().nameAt(numLevel);
    return name && world().scenes().exists(*name);
}

void ClassIconLevel::close() {
    setShown(picLock, true);
    setShown(picClose, true);
    setShown(butOpen, false);
    setShown(butPassed, false);
    showNumbers(false);
    isOpen = false;
    // With this flag on, closing ends in openTemp, so start() has already saved the level as open
    // and passed before loadShareData reads the keys.
    if (ClassFlags::IsOpenAllLevels)
        openTemp();
}

void ClassIconLevel::open() {
    // Besides saving work, this keeps a passed icon from having butPassed swapped back for butOpen
    // by a later call.
    if (isOpen)
        return;
    setShown(butOpen, true);
    setShown(picLock, false);
    setShown(butPassed, false);
    setShown(picClose, false);
    showNumbers(true);
    Prefs::setInt(key(OpenLevel, numLevel), 1);
    isOpen = true;
}

void ClassIconLevel::setCurrent() {
    // Compared before the new number is saved: with 3 saved and level 4 becoming current, icon 3
    // loses its mark. While loading, the saved number already matches and nothing is cleared.
    if (Prefs::getInt(NumCurrentLevel) != numLevel)
        CancelCurrent();
    Prefs::setInt(NumCurrentLevel, numLevel);
    setShown(picCurrent, true);
    setShown(picLock, false);
    isCurrent = true;
}

void ClassIconLevel::setPassed() {
    setShown(butPassed, true);
    setShown(butOpen, false);
    setShown(picClose, false);
    setShown(picLock, false);
    showNumbers(true);
    Prefs::setInt(key(PassedLevel, numLevel), 1);
    // The game's end is recorded once for a given level count. MAX_LEVELS keeps that count, so
    // redrawing the passed last icon does not restart the music, while a larger CountLevels lets
    // it happen again on the new last level.
    if (numLevel == ClassFlags::CountLevels &&
        Prefs::getInt(MAX_LEVELS) != ClassFlags::CountLevels) {
        ClassMusic::PlayMusic("Sounds/Menus/musMenu", 0.8f, true);
        Prefs::setInt(IS_GAMEOVER, 1);
        Prefs::setInt(MAX_LEVELS, ClassFlags::CountLevels);
    }
}

// A level passed with no NoSkipLevel key was skipped: it gets the closed picture, but with its
// number and without the lock. close() leaves isOpen false, so isOpenTemp is what still lets
// clickSelect start it.
void ClassIconLevel::testSkipLevel() {
    if (isPassed != 1 || Prefs::getInt(key(NoSkipLevel, numLevel)) != 0)
        return;
    close();
    showNumbers(true);
    setShown(picLock, false);
    isOpenTemp = true;
}

void ClassIconLevel::openTemp() {
    // The last level is left out because setPassed on it can save the game-over flag.
    if (numLevel == ClassFlags::CountLevels)
        return;
    open();
    setPassed();
    showNumbers(true);
    isOpen = true;
    isOpenTemp = true;
    // Marks the level as won by play, so testSkipLevel won't give it the skipped look. Like the
    // open and passed keys, this outlasts the session.
    Prefs::setInt(key(NoSkipLevel, numLevel), 1);
}

void ClassIconLevel::loadShareData() {
    if (!hasScene()) {
        engine::log::info("ClassIconLevel numLevel=" + std::to_string(numLevel) +
                          " has no scene yet: shown locked");
        return;
    }
    const int n = numLevel;
    if (Prefs::getInt(key(OpenLevel, n)) == 1 || n == 1) {
        open();
        int cur = Prefs::getInt(NumCurrentLevel);
        if (cur == n)
            setCurrent();
        isPassed = Prefs::getInt(key(PassedLevel, n));
        if (isPassed == 1)
            setPassed();
        // Has to follow both the reading of isPassed, which it tests, and setPassed, whose passed
        // button it hides again for a skipped level.
        testSkipLevel();
        if (ClassFlags::IsKids) {
            int ready = Prefs::getInt(NumLevelReadyForOpen);
            int b = Prefs::getInt(key(NoSkipLevel, n));
            engine::log::info(
                "ClassIconLevel ClassFlags.IsKids==true numLevel=" + std::to_string(n) +
                "   numLevelReadyForOpen=" + std::to_string(ready));
            // In this mode the current level, until it is won by play, repeats the opening effect
            // and scroll on each load, even though its key already says open.
            if (cur == n) {
                engine::log::info("ClassIconLevel ClassFlags.IsKids==true numLevel=" +
                                  std::to_string(n) + "   currentLevel=" + std::to_string(cur));
                if (b != 0)
                    setCurrent();
                else
                    invoke("openReadyLevel", 1.2f);
            }
        }
    } else {
        close();
        // The level just reached is drawn locked first and opens 1.2 seconds later. open() then
        // saves its key, so the next load takes the branch above.
        if (Prefs::getInt(NumLevelReadyForOpen) == n)
            invoke("openReadyLevel", 1.2f);
    }
}

void ClassIconLevel::openReadyLevel() {
    ClassSound::Play("Sounds/Menus/openNextLevel", 0.8f, false);
    // Cleared so that the effect is not played again for this level on the next visit.
    Prefs::setInt(NumLevelReadyForOpen, 0);
    open();
    setCurrent();
    if (ClassSelectorScroll* scroll = ClassSelectorScroll::SelectorScroll.get())
        scroll->goNewPosY(transform().position().y);
}

void ClassIconLevel::clickSelect() {
    ClassSelectorScroll* scroll = ClassSelectorScroll::SelectorScroll.get();
    // A release that ends a scroll of the selector must not start the level under the finger.
    if (scroll && scroll->isMoveWas)
        return;
    if (!isOpen && !isOpenTemp)
        return;
    if (scroll && scroll->isClickOnIconLevel)
        return;
    if (ClassSound* s = ClassSound::Play(soundClick, 0.5f, false, true))
        (void)s;
    if (scroll)
        scroll->clickOnIconLevel();
    ClassLinks::Analytic_CkickStartLevel_SELECTOR(numLevel);
    if (ClassFingerSelect* finger = ClassFingerSelect::FingerSelect.get())
        finger->iconStart();
    AutoFade::LoadLevelByInd(numLevel, 0.5f, 0.5f, engine::Color::black());
}

void ClassIconLevel::onUIPointerDown() {
    // The selector's first-visit finger steps aside while an icon is held.
    if (ClassFingerSelect* finger = ClassFingerSelect::FingerSelect.get())
        finger->iconSelected();
    const engine::Color grey{0.8f, 0.8f, 0.8f, 1};
    tint(imageOpen, grey);
    tint(imagePassed, grey);
}

void ClassIconLevel::onUIPointerUp() {
    // Back again on release; a release that starts a level removes it in clickSelect.
    if (ClassFingerSelect* finger = ClassFingerSelect::FingerSelect.get())
        finger->iconUnselected();
    clickSelect();
    // Restored after clickSelect whichever way it returned, so a refused tap does not leave the
    // icon grey.
    tint(imageOpen, engine::Color::white());
    tint(imagePassed, engine::Color::white());
}

void ClassIconLevel::registerType(engine::Registry& registry) {
    // "openReadyLevel" is also the string loadShareData hands to invoke, so the two names must
    // change together.
    registry.add<ClassIconLevel>("ClassIconLevel")
        .base<ClassMyObject>()
        .field("numLevel", &ClassIconLevel::numLevel)
        .field("picClose", &ClassIconLevel::picClose)
        .field("picCurrent", &ClassIconLevel::picCurrent)
        .field("picLock", &ClassIconLevel::picLock)
        .field("butOpen", &ClassIconLevel::butOpen)
        .field("butPassed", &ClassIconLevel::butPassed)
        .field("imageOpen", &ClassIconLevel::imageOpen)
        .field("imagePassed", &ClassIconLevel::imagePassed)
        .field("textLevelOpen", &ClassIconLevel::textLevelOpen)
        .field("textLevelPassed", &ClassIconLevel::textLevelPassed)
        .method("openReadyLevel", &ClassIconLevel::openReadyLevel)
        .method("clickSelect", &ClassIconLevel::clickSelect);
}
