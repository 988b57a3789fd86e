#pragma once
// What the hint costs, from data/settings/hint.json: {"price": 500, "freeAfterLossesInARow": 3}.
// A missing or bad file logs one line and leaves the defaults below.

#include <filesystem>
#include <string>

namespace engine {
class World;
}

struct HintSettings {
    int price = 500;               // coins
    int freeAfterLossesInARow = 3; // losses of one level in a row after which the hint is free

    static HintSettings load(const std::filesystem::path& file);
    // The file beside the world's resources (data/settings/hint.json).
    static HintSettings of(engine::World& world);
    // A file of the data folder beside the world's resources ("replays/Level_3.json").
    static std::filesystem::path dataFile(engine::World& world, const std::string& relative);
};
