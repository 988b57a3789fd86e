#pragma once
// The sound toggle. For now its saved key and TestMode, which applies the saved switch without
// a button; the toggle itself comes with the menu buttons.

#include <string>

class ClassButSound {
public:
    // int: 1 = sound effects switched off; 0 or absent = on.
    inline static const std::string SOUND_IDSAVE = "SOUND_IDSAVE";

    // Mutes the effects when they are switched off; never unmutes.
    static void TestMode();
};
