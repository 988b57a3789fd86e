#pragma once
// The game's way to its save file from static code: the preference store of the running game.
// One of the game's singletons. The app sets the store (setStore); when none is set, the
// running world's store is used. With no store at all, reads give their defaults and writes
// are dropped with a log line.
//
// A scratch run (beginScratch .. endScratch) keeps its writes in memory: reads see them, the
// save file never does, and endScratch forgets them. The hint's demonstration of a level runs
// so, and leaves no acorns eaten, achievements or progress behind.

#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

class Prefs {
public:
    static engine::PreferenceStore* store();
    static void setStore(engine::PreferenceStore* store);

    static int getInt(std::string_view key, int def = 0);
    static float getFloat(std::string_view key, float def = 0.0f);
    static std::string getString(std::string_view key, std::string_view def = "");
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static void beginScratch();
    static void endScratch();

    // "PassedLevel" + 12 -> "PassedLevel12": the level number in decimal, no leading zeros.
    static std::string levelKey(std::string_view prefix, int level);
};
