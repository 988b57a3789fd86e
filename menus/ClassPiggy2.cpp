/*
 * Adds the menu's own reactions to ClassPiggy: a sign that watches the piggy, answers to pokes and
 * a countdown to teasing. The start draws the first wait, the idle call counts it down, and a
 * draznit passed to createPauseAnim draws the next one. Pokes are counted in a static, so the
 * count carries over when the menu is loaded again.
 */
#include "menus/ClassPiggy2.h"

#include <array>

#include "core/ClassSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "objects/hazards/ClassZapret.h"

namespace {
constexpr int kDraznitMin = 2000, kDraznitMax = 4000; // physics steps, upper bound excluded
constexpr char kMenuSuffix = '2';
} // namespace

void ClassPiggy2::start() {
    ClassPiggy::start();
    soundNo = ClassSound::GetSoundByName(SOUND_NO);
    waitDraznit = world().random().range(kDraznitMin, kDraznitMax);
    preffAnim.assign(1, kMenuSuffix); // the menu states carry the suffix "2"
    if (zapret.empty())
        return;
    if (engine::GameObject* sign = world().instantiate(zapret)) {
        zapretObj = sign->getComponent<ClassZapret>();
        if (ClassZapret* z = zapretObj.get())
            z->lookObj = &gameObject();
    }
}

bool ClassPiggy2::isBusy() const {
    // Any playing animation outside these eight, such as an idle one, leaves the piggy free to
    // answer.
    static const std::array<const std::string*, 8> busy = {&uzhas,   &eating,    &radost, &ispug,
                                                           &ispugGo, &ispugOver, &no,     &draznit};
    for (const std::string* name : busy)
        if (nameAnimPlaing == *name)
            return true;
    return false;
}

bool ClassPiggy2::onPointerDown() {
    // An ignored poke returns true just like an answered one, and it is not counted.
    if (isPause || isDieStart || isBusy())
        return true;
    if (ClassZapret* z = zapretObj.get())
        z->playAnimate();
    ++countAnimNo;
    // Pokes 1 to 3 stop at the first test. From the fourth on, the draw gives 0 to 9 and only 5 to
    // 9 mean "no", so half of them tease.
    if (countAnimNo < kAlwaysNo || world().random().range(0, 10) > 4) {
        if (ClassSound* s = soundNo.get())
            s->play(kNoVolume, false, false);
        playAnim(no);
    } else {
        // playAnim plays soundDraznit on the piggy's own source.
        playAnim(draznit);
    }
    return true;
}

void ClassPiggy2::createPauseAnim(std::string nameAnim) {
    ClassPiggy::createPauseAnim(nameAnim);
    if (nameAnim == draznit)
        waitDraznit = world().random().range(kDraznitMin, kDraznitMax);
}

void ClassPiggy2::startStardartAnim() {
    ClassPiggy::startStardartAnim();
    // A wait of 2000 reaches 0 on call 2000 and teases on call 2001. It stays negative until
    // createPauseAnim draws a new one.
    --waitDraznit;
    if (waitDraznit < 0)
        playAnim(draznit);
}

void ClassPiggy2::registerType(engine::Registry& registry) {
    registry.add<ClassPiggy2>("ClassPiggy2")
        .base<ClassPiggy>()
        .field("zapret", &ClassPiggy2::zapret);
}
