/*
 * Drives a piggy's animations between game events, with one name at a time held as playing. On
 * each physics step fixedUpdate leaves a running animation alone, starts a pending joy, or lets
 * startStardartAnim count down eight idle waits and play the first that has run out. playAnim
 * starts a state and its sound; stopAnim ends it, draws its next wait and so reopens the idle
 * cycle, which stands still until then.
 */
#include "objects/ClassPiggyAnimation.h"

#include <array>
#include <utility>

#include "core/ClassSound.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void ClassPiggyAnimation::start() {
    ClassRopeObject::start();
    audioSours = gameObject().addComponent<engine::AudioSource>();
    // The counter is shared by all piggies and wraps before use: four starts take 0, 1, 2 and 3
    // and leave it at 4, so the fifth takes 0 again.
    if (NumID_ForWardRobe > 3)
        NumID_ForWardRobe = 0;
    numID_ForWardRobe = NumID_ForWardRobe;
    ++NumID_ForWardRobe;

    waitLookUp = randomWait(500, 1099);
    waitStat = randomWait(150, 249);
    waitMorganie = randomWait(50, 149);
    waitUho1 = randomWait(150, 249);
    waitUho2 = randomWait(150, 249);
    waitHru = randomWait(250, 449);
    // This first wait is shorter than the later ones, which createPauseAnim draws from 200 to 449.
    waitHruHru = randomWait(100, 149);
    waitGlazaUp = isAnimLookUpGlazaFirst ? randomWait(140, 199) : randomWait(200, 499);
}

int ClassPiggyAnimation::randomWait(int min, int max) {
    // The generator leaves out its upper bound, hence the + 1: randomWait(50, 149) asks for
    // range(50, 150) and gets 50 to 149.
    return world().random().range(min, max + 1);
}

// Takes the name by value because stopAnim passes nameAnimPlaing itself, which stopJustAnimation
// clears before the name is used. Without an animator nothing changes, not even isPlaying.
// isAnimIspugNow ends up false, so a caller that wants it set must do that afterwards.
void ClassPiggyAnimation::playAnim(std::string nameAnim) {
    engine::Animator* animator = anim.get();
    if (!animator)
        return;
    stopJustAnimation();
    animator->speed = 1;
    nameAnimPlaing = nameAnim;
    animator->setEnabled(true);
    // Only the state name carries the suffix: "uho1" with the suffix "2" plays "uho12", while
    // nameAnimPlaing stays "uho1".
    animator->play(nameAnim + preffAnim, 0, 0);
    isPlaying = true;
    isAnimIspugNow = false;
    playSoundOf(nameAnim);
}

void ClassPiggyAnimation::playSoundOf(const std::string& nameAnim) {
    std::string path;
    if (nameAnim == hru)
        path = soundHru;
    else if (nameAnim == hruhru)
        path = soundHruHru;
    else if (nameAnim == eating)
        path = soundEating;
    else if (nameAnim == draznit)
        path = soundDraznit;
    else if (nameAnim == radost && !soundsRadost.empty()) {
        // Any clip but the last one; a list of one always gives that one.
        int last = static_cast<int>(soundsRadost.size()) - 1;
        path = soundsRadost[static_cast<size_t>(world().random().range(0, last))];
    }
    // Names that choose no clip above, such as "bol", end here with an empty path and start no
    // sound.
    if (path.empty() || !audioSours)
        return;
    ClassSound::Play(ClassSound::GetAudioclipByName(path), *audioSours, 1, false);
}

void ClassPiggyAnimation::stopAnim() {
    if (nameAnimPlaing == eating + preffAnim && timerAnimEating <= 1)
        return;
    // The range gives 1 to 9, so 7, 8 and 9 repeat the ear twitch, one time in three; a repeat
    // draws no new wait.
    if ((nameAnimPlaing == uho1 || nameAnimPlaing == uho2) && world().random().range(1, 10) > 6) {
        playAnim(nameAnimPlaing);
        return;
    }
    waitAfterAnim = 1;
    // Must come before stopJustAnimation, which clears the name that selects the counter.
    createPauseAnim(nameAnimPlaing);
    stopJustAnimation();
}

// Leaves the idle counters alone: an idle animation cut short by another playAnim keeps its
// counter below zero and is due again when the cycle resumes.
void ClassPiggyAnimation::stopJustAnimation() {
    nameAnimPlaing.clear();
    if (engine::Animator* animator = anim.get())
        animator->speed = 0;
    isPlaying = false;
    timerAfterAmin = 0;
    isAnimIspugNow = false;
}

// Returns a pointer so that the idle cycle can count down in place; null for names outside the
// cycle.
int* ClassPiggyAnimation::counterOf(const std::string& nameAnim) {
    if (nameAnim == lookUp)
        return &waitLookUp;
    if (nameAnim == stat)
        return &waitStat;
    if (nameAnim == morganie)
        return &waitMorganie;
    if (nameAnim == uho1)
        return &waitUho1;
    if (nameAnim == uho2)
        return &waitUho2;
    if (nameAnim == hru)
        return &waitHru;
    if (nameAnim == hruhru)
        return &waitHruHru;
    if (nameAnim == glazaUp)
        return &waitGlazaUp;
    return nullptr;
}

int ClassPiggyAnimation::idleWait(const std::string& nameAnim) const {
    int* counter = const_cast<ClassPiggyAnimation*>(this)->counterOf(nameAnim);
    return counter ? *counter : 0;
}

void ClassPiggyAnimation::createPauseAnim(std::string nameAnim) {
    if (nameAnim == lookUp)
        waitLookUp = randomWait(500, 1099);
    else if (nameAnim == stat)
        waitStat = randomWait(150, 249);
    else if (nameAnim == morganie)
        waitMorganie = randomWait(50, 149);
    else if (nameAnim == uho1)
        waitUho1 = randomWait(150, 249);
    else if (nameAnim == uho2)
        waitUho2 = randomWait(150, 249);
    else if (nameAnim == hru)
        waitHru = randomWait(250, 449);
    else if (nameAnim == hruhru)
        waitHruHru = randomWait(200, 449);
    else if (nameAnim == glazaUp)
        waitGlazaUp = randomWait(300, 999);
}

void ClassPiggyAnimation::startStardartAnim() {
    // The order in which counters that have run out are served.
    const std::array<const std::string*, 8> order = {&lookUp, &stat, &morganie, &uho1,
                                                     &uho2,   &hru,  &hruhru,   &glazaUp};
    // The result is used without a null check, so each name in the list needs a branch in
    // counterOf. A wait of 50 reaches 0 on the 50th call and plays on the 51st.
    for (const std::string* name : order)
        --*counterOf(*name);
    // At most one animation starts per call; other counters below zero stay so and are served on
    // later idle steps.
    for (const std::string* name : order)
        if (*counterOf(*name) < 0) {
            playAnim(*name);
            return;
        }
}

void ClassPiggyAnimation::logRadostPlaying(int step) {
    engine::log::info(std::to_string(step) +
                      " ClassPiggyAnimation radost isPlaying = " + (isPlaying ? "True" : "False"));
}

void ClassPiggyAnimation::fixedUpdate() {
    ClassRopeObject::fixedUpdate();
    if (nameAnimPlaing == eating + preffAnim)
        ++timerAnimEating;
    // Neither joy nor the idle waits advance past this point, so joy asked for during another
    // animation starts only after that one has ended.
    if (isLockBaseAnim || isDieStart || nameAnimPlaing == uzhas || isPlaying)
        return;
    // isRadostWas is never cleared, so this branch runs once in a piggy's life, however often joy
    // is asked for.
    if (isNeedRadost && !isRadostWas) {
        engine::log::info("1 ClassPiggyAnimation isNeedRadost==true - play");
        playAnim(radost);
        isNeedRadost = false;
        isRadostWas = true;
        logRadostPlaying(2);
        if (!isPlaying)
            playAnim(radost);
        logRadostPlaying(3);
        return;
    }
    // stopJustAnimation puts this back to 0, and waitAfterAnim is only ever 0 or 1, so the first
    // free step already passes the test.
    ++timerAfterAmin;
    if (timerAfterAmin >= waitAfterAnim)
        startStardartAnim();
}

void ClassPiggyAnimation::registerType(engine::Registry& registry) {
    registry.add<ClassPiggyAnimation>("ClassPiggyAnimation")
        .base<ClassRopeObject>()
        .field("preffAnim", &ClassPiggyAnimation::preffAnim)
        .field("isNeedAnimLookUpIfRopeCreated", &ClassPiggyAnimation::isNeedAnimLookUpIfRopeCreated)
        .field("isAnimLookUpGlazaFirst", &ClassPiggyAnimation::isAnimLookUpGlazaFirst)
        .field("anim", &ClassPiggyAnimation::anim)
        .field("isLockBaseAnim", &ClassPiggyAnimation::isLockBaseAnim)
        .field("soundHru", &ClassPiggyAnimation::soundHru)
        .field("soundHruHru", &ClassPiggyAnimation::soundHruHru)
        .field("soundDraznit", &ClassPiggyAnimation::soundDraznit)
        .field("soundBol", &ClassPiggyAnimation::soundBol)
        .field("soundEating", &ClassPiggyAnimation::soundEating)
        .field("soundsRadost", &ClassPiggyAnimation::soundsRadost)
        .method("playAnim", &ClassPiggyAnimation::playAnim)
        .method("stopAnim", &ClassPiggyAnimation::stopAnim)
        .method("stopJustAnimation", &ClassPiggyAnimation::stopJustAnimation)
        .method("startStardartAnim", &ClassPiggyAnimation::startStardartAnim);
}
