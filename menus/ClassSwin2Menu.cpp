/*
 * Picks idle animations by means of seven countdowns. While nothing plays, each physics step
 * lowers all the counters, and the first one below zero, in a fixed order of priority, starts its
 * clip. A playing clip halts the countdowns until stopAnim draws a new wait for it and clears
 * isPlaying. The waits must be drawn before the first physics step, which start takes care of.
 */
#include "menus/ClassSwin2Menu.h"

#include <array>
#include <utility>

#include "core/ClassSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void ClassSwin2Menu::start() {
    ClassBaseAnimation::start();
    soundHru = ClassSound::GetSoundByName(SOUND_HRU);
    soundHruHru = ClassSound::GetSoundByName(SOUND_HRUHRU);
    // The empty name draws all seven waits. Left at their initial 0, the counters would all fall
    // to -1 on the first step and be due at once.
    createPauseAnim("");
    invoke("startFirstAnim", kFirstAnimDelay);
}

// A clip that the countdowns started during the delay is left to run. This path plays no grunt,
// since the sound is started only in startStardartAnim.
void ClassSwin2Menu::startFirstAnim() {
    if (!isPlaying)
        playAnim(hruhru);
}

void ClassSwin2Menu::playAnim(std::string nameAnim) {
    nameAnimPlaing = nameAnim;
    if (engine::Animator* a = anim.get()) {
        // stopJustAnimation leaves the speed at 0, which would hold the new clip still.
        a->speed = 1;
        a->setEnabled(true);
        // With the default suffix, "hru" plays the state "hru2".
        a->play(nameAnim + preffAnim, 0, 0);
    }
    isPlaying = true;
}

// Draws no new wait, so a clip started by its countdown still has a counter below zero and is due
// again on the next idle step.
void ClassSwin2Menu::stopJustAnimation() {
    nameAnimPlaing.clear();
    if (engine::Animator* a = anim.get())
        a->speed = 0;
    isPlaying = false;
}

// The wait has to be drawn first: stopJustAnimation clears nameAnimPlaing, and an empty name would
// redraw every counter instead of the finished clip's alone.
void ClassSwin2Menu::stopAnim() {
    createPauseAnim(nameAnimPlaing);
    stopJustAnimation();
}

void ClassSwin2Menu::createPauseAnim(std::string nameAnim) {
    engine::Random& rnd = world().random();
    // The counter is held by reference, so assigning through the const array changes the member
    // itself.
    struct Wait {
        const std::string& name;
        int& counter;
        int low, high;
    };
    const std::array<Wait, 7> waits = {{{stat, waitStat, 200, 300},
                                        {uho1, waitUho1, 150, 250},
                                        {menuNoga, waitMenuNoga, 450, 800},
                                        {morgMenu, waitMorganie, 100, 200},
                                        {hru, waitHru, 250, 500},
                                        {hruhru, waitHruHru, 250, 500},
                                        {glazaUp, waitGlazaUp, 400, 700}}};
    for (const Wait& w : waits)
        if (nameAnim.empty() || nameAnim == w.name)
            w.counter = rnd.range(w.low, w.high);
}

void ClassSwin2Menu::playSound(ClassSound* sound) {
    if (sound)
        sound->play(kGruntVolume, false, false);
}

void ClassSwin2Menu::startStardartAnim() {
    // The pig taps its foot too: "menuNoga" is served after the ear and before the grunts.
    const std::array<std::pair<const std::string*, int*>, 7> order = {{{&stat, &waitStat},
                                                                       {&morgMenu, &waitMorganie},
                                                                       {&uho1, &waitUho1},
                                                                       {&menuNoga, &waitMenuNoga},
                                                                       {&hru, &waitHru},
                                                                       {&hruhru, &waitHruHru},
                                                                       {&glazaUp, &waitGlazaUp}}};
    // All counters fall together, even those already overdue. If stat and hru both reach -1, stat
    // plays first; hru keeps its negative value and gets its turn on a later idle step, once
    // nothing ahead of it is due.
    for (auto& [name, counter] : order)
        --*counter;
    for (auto& [name, counter] : order) {
        if (*counter >= 0)
            continue;
        if (*name == hru)
            playSound(soundHru.get());
        else if (*name == hruhru)
            playSound(soundHruHru.get());
        playAnim(*name);
        return;
    }
}

void ClassSwin2Menu::fixedUpdate() {
    if (!isPlaying)
        startStardartAnim();
}

void ClassSwin2Menu::registerType(engine::Registry& registry) {
    registry.add<ClassSwin2Menu>("ClassSwin2Menu")
        .base<ClassBaseAnimation>()
        .field("preffAnim", &ClassSwin2Menu::preffAnim)
        .method("startFirstAnim", &ClassSwin2Menu::startFirstAnim)
        .method("playAnim", &ClassSwin2Menu::playAnim)
        .method("stopAnim", &ClassSwin2Menu::stopAnim)
        .method("stopJustAnimation", &ClassSwin2Menu::stopJustAnimation);
}
