#pragma once
// The music toggle. For now its saved key and TestMode, which applies the saved switch without
// a button; the toggle itself comes with the menu buttons.

#include <string>

class ClassButMusic {
public:
    // int: 1 = music switched off; 0 or absent = on.
    inline static const std::string MUSIC_IDSAVE = "MUSIC_IDSAVE";

    // Mutes the music when it is switched off; never unmutes.
    static void TestMode();
};
