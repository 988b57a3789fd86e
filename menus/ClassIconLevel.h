#pragma once
// Level progress keys of the save file. For now only the keys and the open rule; the selector
// icon itself comes with the level selector.
//
// Per-level keys are the prefix followed by the level number in decimal (OpenLevel7), flags
// are ints (1 yes, 0 or absent no).

#include <string>

class ClassIconLevel {
public:
    inline static const std::string OpenLevel = "OpenLevel";         // + N: int flag
    inline static const std::string PassedLevel = "PassedLevel";     // + N: int flag
    inline static const std::string NoSkipLevel = "NoSkipLevel";     // + N: int flag, 1 = by play
    inline static const std::string ScoreLevel = "ScoreLevel";       // + N: int
    inline static const std::string MaxScoreLevel = "MaxScoreLevel"; // + N: int
    inline static const std::string NumCurrentLevel = "NumCurrentLevel"; // int, 0 = none yet
    inline static const std::string NumLevelReadyForOpen = "NumLevelReadyForOpen"; // int, 0 = none
    inline static const std::string IsStoryWas = "IsStoryWas";                     // int flag
    inline static const std::string MAX_LEVELS = "MAX_LEVELS";                     // int
    inline static const std::string IS_GAMEOVER = "IS_GAMEOVER";                   // int flag

    // Level 1 counts as open whether or not its key is set.
    static bool IsLevelOpen(int numLevel);
};
