#pragma once
// The referee of one attempt at a level; every level scene holds one. At the start it takes the
// level number from the scene's build index, fits the camera, saves the level as the current
// one and may put the bodies to sleep after 30 physics steps; while the level runs it turns
// pointer presses into bus events and counts the acorns eaten; it decides win and loss, writes
// the progress keys of a passed level and owns the ways out of the level.
//
// Timings: the win waits 3.5 s of game time after the last acorn; a loss restarts the level
// 230 physics steps after it began, with the fail sound at step 71 (after a death) or 2 (after
// a lost acorn).

#include <string>

#include "core/LevelState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ClassLevelController : public LevelState {
public:
    // NumLevel, IsGamePlayPause, isMouseDown and the pointer events are LevelState's.
    static engine::Ref<ClassLevelController> LevelController;
    // Physics steps counted since the current loss began.
    static int TimeWaitLose;

    float k_MaxMinX = 2;
    float k_MaxMinY = 2;
    float outScreenX = 0;
    float outScreenY = 0;
    bool isAllToAleep = false;
    bool isLevelLose = false;
    bool isLevelPassed = false;
    float kDopScreen = 1;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;
    bool outScreenLimits(float& limitX, float& limitY) const override;

    void acornEated() override;
    void acornLose() override;
    void levelWinFromSkip() override;
    void resetTimeWaitLose() override;
    void NEXT_LEVEL_FROM_PAUSE();
    void NEXT_LEVEL_FROM_COMPLETE();
    void RESET() override;
    void SELECTOR();
    void MENU();
    static void SHOP_WARDROBE();

    // Bus handlers: "PIGGY_DIED" and "ROPE_STARTED".
    void piggyDied(engine::Object* sender);
    void wakeUpObjects(engine::Object* sender);

    void levelWinFromGame();
    void waitWinFromGame();
    // Writes the progress of a passed level; isNoSkip is 1 when passed by play, 0 by skip.
    void levelPassed(int isNoSkip);
    void ShowSliderCompleteLevel();
    void levelLose();
    void waitShowAutoPromo();

    // What a level's teardown resets. A world destroyed without its teardown (runs one after
    // another in a tool or test process) leaves these behind; call this before the next level.
    static void clearLevelLeftovers();

    static void registerType(engine::Registry& registry);

private:
    engine::Routine setAllDynamicSleep();
    engine::Routine waitLevelLose(int timePauseReset, int timePauseSoundFail);
    void logPromoCounters();
    bool wantsAutoPromo() const;
};
