/*
 * Defines the level statics; running() gives null when RunningLevel is empty or not a LevelState.
 */
#include "core/LevelState.h"

int LevelState::NumLevel = 0;
bool LevelState::IsGamePlayPause = false;
bool LevelState::isMouseDown = false;

LevelState* LevelState::running() {
    return dynamic_cast<LevelState*>(RunningLevel.get());
}

void LevelState::resetLevelStatics() {
    isMouseDown = false;
}
