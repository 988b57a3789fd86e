/*
 * Turns the saved costume and the piggy's number into a frame of the piece's clip. start() lists
 * the piece, finds its piggy and puts the choice off by one physics step. setNeedFrame() then
 * works out the number and hands it to the virtual gotoAndStopNumFrame(), where a derived piece
 * may fold it. A derived start() has to set nameAnim before that.
 */
#include "objects/ClassPartEgg.h"

#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "objects/ClassPiggyAnimation.h"

LiveList<ClassPartEgg> ClassPartEgg::ArrPartEgg;

namespace {
const char* const kNameWardrobeKey = "NAME_WARDROBE";
const char* const kDefaultWardrobe = "DEFAULT";
} // namespace

void ClassPartEgg::start() {
    ClassBaseAnimation::start();
    stopAnimate();
    ArrPartEgg.add(this);
    // When either level is missing, piggyParent stays null and the piggy's number counts as 0.
    engine::GameObject* holder = gameObject().parent();
    engine::GameObject* piggy = holder ? holder->parent() : nullptr;
    piggyParent = piggy ? piggy->getComponent<ClassPiggyAnimation>() : nullptr;
    // The piggy hands out its wardrobe number when it starts, which may be after this piece.
    startRoutine(setNeedFrameAfterStep());
}

engine::Routine ClassPartEgg::setNeedFrameAfterStep() {
    co_await engine::nextFixedStep();
    setNeedFrame();
}

void ClassPartEgg::onDestroy() {
    ArrPartEgg.remove(this);
    ClassBaseAnimation::onDestroy();
}

void ClassPartEgg::gotoAndStopNumFrame(int numFrame) {
    gotoAndStop(nameAnim, numFrame);
}

int ClassPartEgg::baseFrameOf(const std::string& nameWardrobe) {
    if (nameWardrobe == "PIRATE")
        return 18;
    if (nameWardrobe == "WIKING")
        return 14;
    if (nameWardrobe == "WINTER")
        return 10;
    if (nameWardrobe == "AUTUMN")
        return 6;
    if (nameWardrobe == "SUMMER")
        return 2;
    return 1;
}

std::string ClassPartEgg::wornWardrobe() {
    return Prefs::getString(kNameWardrobeKey, kDefaultWardrobe);
}

void ClassPartEgg::setNeedFrame() {
    int baseFrame = baseFrameOf(wornWardrobe());
    const ClassPiggyAnimation* piggy = piggyParent.get();
    // WINTER with number 2 gives 10 + 2 = 12. Numbers must stay within 0..3: a 4 would give 14,
    // the first WIKING frame.
    int numFrame = baseFrame + (piggy ? piggy->numID_ForWardRobe : 0);
    realFrame = numFrame;
    if (baseFrame == 1) {
        // The default costume ignores the piggy's number. ClassEggShapka reads this 1 after the
        // call to recognise the default costume, also when the piece has just been hidden.
        realFrame = 1;
        if (isHideHatIfDefoultWardrobe) {
            gameObject().setActive(false);
            return;
        }
        numFrame = 1;
    }
    gotoAndStopNumFrame(numFrame);
}

void ClassPartEgg::registerType(engine::Registry& registry) {
    registry.add<ClassPartEgg>("ClassPartEgg")
        .base<ClassBaseAnimation>()
        .field("nameAnim", &ClassPartEgg::nameAnim)
        .field("piggyParent", &ClassPartEgg::piggyParent)
        .field("isHideHatIfDefoultWardrobe", &ClassPartEgg::isHideHatIfDefoultWardrobe)
        .method("setNeedFrame", &ClassPartEgg::setNeedFrame)
        .method("gotoAndStopNumFrame", &ClassPartEgg::gotoAndStopNumFrame);
}
