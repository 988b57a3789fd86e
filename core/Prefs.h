#pragma once
// The game's way to its save file from static code: the preference store of the running game.
// One of the game's singletons. The app sets the store (setStore); when none is set, the
// running world's store is used. With no store at all, reads give their defaults and writes
// are dropped with a log line.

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

    // "PassedLevel" + 12 -> "PassedLevel12": the level number in decimal, no leading zeros.
    static std::string levelKey(std::string_view prefix, int level);
};
