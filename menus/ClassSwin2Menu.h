#pragma once
// The big pig of the main menu: idles through its animations at random intervals (counted in
// physics steps) and grunts. Its clips end with stopAnim. State names carry the suffix
// preffAnim ("2").

#include <string>

#include "core/ClassBaseAnimation.h"
#include "engine/core/Ref.h"

class ClassSound;

class ClassSwin2Menu : public ClassBaseAnimation {
public:
    inline static const std::string stat = "stat";
    inline static const std::string morgMenu = "morgMenu";
    inline static const std::string uho1 = "uho1";
    inline static const std::string menuNoga = "menuNoga";
    inline static const std::string hru = "hru";
    inline static const std::string hruhru = "hruhru";
    inline static const std::string glazaUp = "glazaUp";
    inline static const std::string SOUND_HRU = "Sounds/Level/piggy/Hru";
    inline static const std::string SOUND_HRUHRU = "Sounds/Level/piggy/HruHru";
    static constexpr float kFirstAnimDelay = 2; // seconds
    static constexpr float kGruntVolume = 0.5f;

    std::string nameAnimPlaing;
    std::string preffAnim = "2";
    int waitHru = 0, waitHruHru = 0, waitUho1 = 0, waitMenuNoga = 0, waitStat = 0, waitMorganie = 0,
        waitGlazaUp = 0;
    engine::Ref<ClassSound> soundHru, soundHruHru;

    void start() override;
    void fixedUpdate() override;

    void startFirstAnim();
    void playAnim(std::string nameAnim);
    void stopJustAnimation();
    void stopAnim();
    // A fresh wait for the named animation's counter; every counter when the name is empty.
    virtual void createPauseAnim(std::string nameAnim);
    // One idle step while nothing plays.
    virtual void startStardartAnim();

    static void registerType(engine::Registry& registry);

private:
    void playSound(ClassSound* sound);
};
