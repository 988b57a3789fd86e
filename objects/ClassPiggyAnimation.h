#pragma once
// The piggy's life between the game's events: its repertoire of named animations on its
// animator, an idle cycle that picks blinks, ear twitches, grunts and glances at random
// intervals (counted in physics steps), the rules by which an animation ends or repeats, the
// sounds tied to some animations, and the wardrobe number that varies the costume frames.
//
// The level piggy (ClassPiggy) derives from it and decides when eating, fright, joy, horror and
// pain are shown. The piggy's clips call back by name: every idle clip and "ispugOver" end with
// stopAnim; "eating" ends with stopEating, "uzhas" with animUzhasOver, "bol" with animBolOver,
// "krik" starts with startAnimKrik, "ispug" and "ispugGo" end with testAnimIspugOver (those
// five are ClassPiggy's). The prefab is Prefabs/Piggy: the animator (Anim/Piggy/piggy) sits on
// the root and moves the child "egg" and its costume pieces.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "ropes/ClassRopeObject.h"

class ClassPiggyAnimation : public ClassRopeObject {
public:
    // The repertoire (state names on the animator, before preffAnim).
    inline static const std::string stat = "static";
    inline static const std::string morganie = "morganie";
    inline static const std::string uho1 = "uho1";
    inline static const std::string uho2 = "uho2";
    inline static const std::string hru = "hru";
    inline static const std::string hruhru = "hruhru";
    inline static const std::string uzhas = "uzhas";
    inline static const std::string uzhasGo = "uzhasGo";
    inline static const std::string ispugGo = "ispugGo";
    inline static const std::string ispug = "ispug";
    inline static const std::string ispugOver = "ispugOver";
    inline static const std::string eating = "eating";
    inline static const std::string radost = "radost";
    inline static const std::string bol = "bol";
    inline static const std::string krik = "krik";
    inline static const std::string lookUp = "lookUp";
    inline static const std::string draznit = "draznit";
    inline static const std::string glazaUp = "glazaUp";
    inline static const std::string no = "no";

    std::string preffAnim; // scene value: suffix of every state name (the menu piggy uses "2")
    bool isNeedRadost = false;
    bool isAnimIspugNow = false;
    bool isNeedAnimLookUpIfRopeCreated = false; // scene value
    bool isAnimLookUpGlazaFirst = false;        // scene value: shorter first wait for "glazaUp"
    engine::Ref<engine::Animator> anim;         // scene value
    bool isPlaying = false;
    bool isLockBaseAnim = false; // scene value: holds the idle cycle
    bool isDieStart = false;
    std::string nameAnimPlaing; // base name of the animation that plays; "" when none
    int numID_ForWardRobe = 0;  // 0..3, varies the costume frames
    // Sound clips by resource path (scene values); "" plays nothing.
    std::string soundHru, soundHruHru, soundDraznit, soundBol, soundEating;
    std::vector<std::string> soundsRadost;
    engine::Ref<engine::AudioSource> audioSours; // the piggy's own source, made at start
    int timerAnimEating = 0;                     // physics steps of the current eating

    void start() override;
    void fixedUpdate() override;

    void playAnim(std::string nameAnim);
    void stopAnim();
    void stopJustAnimation();
    // Gives the named animation's idle counter a new wait; other names change nothing.
    virtual void createPauseAnim(std::string nameAnim);
    // One step of the idle cycle.
    virtual void startStardartAnim();

    // The idle counter of an animation of the idle cycle (for tests and tools); 0 for others.
    int idleWait(const std::string& nameAnim) const;

    static void registerType(engine::Registry& registry);

private:
    inline static int NumID_ForWardRobe = 0;

    int waitHru = 0, waitHruHru = 0, waitUho1 = 0, waitUho2 = 0, waitStat = 0, waitMorganie = 0,
        waitLookUp = 0, waitGlazaUp = 0;
    bool isRadostWas = false;
    int timerAfterAmin = 0;
    int waitAfterAnim = 0;

    int* counterOf(const std::string& nameAnim);
    int randomWait(int min, int max); // both bounds included
    void playSoundOf(const std::string& nameAnim);
    void logRadostPlaying(int step);
};
