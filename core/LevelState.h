#pragma once
// What the folders below level/ may know of the running level: its number, the gameplay input
// gate, the pointer state, the pointer events and the few calls they make on its controller.
// level/ClassLevelController derives from it and implements the calls, so
// ClassLevelController::NumLevel and the others are these same statics.

#include <string>

#include "core/ClassBaseGameObject.h"

class LevelState : public ClassBaseGameObject {
public:
    inline static const std::string EVENT_MOUSE_DOWN = "EVENT_MOUSE_DOWN";
    inline static const std::string EVENT_MOUSE_UP = "EVENT_MOUSE_UP";

    static int NumLevel;
    // The gameplay input gate: no pointer events while set. Physics and time go on.
    static bool IsGamePlayPause;
    static bool isMouseDown;

    // The running level's controller; null between levels.
    static LevelState* running();
    // The statics a level resets when it starts and ends.
    static void resetLevelStatics();

    virtual void acornEated() = 0;
    virtual void acornLose() = 0;
    virtual void levelWinFromSkip() = 0;
    virtual void RESET() = 0;
    // A blow or a burst has just happened: the countdown to a loss starts again.
    virtual void resetTimeWaitLose() = 0;
};
