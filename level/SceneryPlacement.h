#pragma once
// A piece of a season's scenery (a tree, a snowman, a cloud) that stands somewhere else on each
// level: its x is picked in [xMin, xMax] from the level number and the piece's name, and with
// `mayMirror` it may face the other way. The same level always looks the same; the world's
// random numbers are not used, so play is untouched.

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class SceneryPlacement : public engine::Behaviour {
public:
    float xMin = 0;
    float xMax = 0;
    bool mayMirror = false;

    void start() override;

    // Where a piece of this name stands on `level`, as a fraction 0..1 of its span, and whether
    // it is mirrored there (`mirrored` is only a proposal: `mayMirror` decides).
    static float spanFraction(int level, std::string_view name);
    static bool mirroredOn(int level, std::string_view name);

    static void registerType(engine::Registry& registry);
};
