#pragma once
// The season of a level: its music and its ambient loop. Levels 1-22 are summer, 23-41 autumn,
// 42-65 winter (no ambience), 66 and later summer again.

#include <string>

struct FonSeason {
    enum class Kind { Summer, Autumn, Winter };

    Kind kind = Kind::Summer;
    std::string music; // sound resource path, played looping
    float musicVolume = 1;
    std::string ambience; // sound resource path of the looping effect; empty: none
    float ambienceVolume = 0;

    static FonSeason forLevel(int numLevel);
    static const char* nameOf(Kind kind); // "Summer", "Autumn", "Winter": the art folders
};
