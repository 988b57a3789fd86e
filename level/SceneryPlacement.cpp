#include "level/SceneryPlacement.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// FNV-1a over the name, then the level number mixed in: a fixed spread, no shared state.
uint32_t pieceHash(int level, std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    h ^= static_cast<uint32_t>(level) * 0x9e3779b9u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

} // namespace

float SceneryPlacement::spanFraction(int level, std::string_view name) {
    return static_cast<float>(pieceHash(level, name) % 1000u) / 999.0f;
}

bool SceneryPlacement::mirroredOn(int level, std::string_view name) {
    return (pieceHash(level, name) >> 20) & 1u;
}

void SceneryPlacement::start() {
    // The level is the scene's build index, as the level controller reads it.
    const int level = world().activeSceneIndex();
    if (level < 1 || level > 79 || xMax < xMin)
        return; // not in a level (a gallery, a test scene): where the designer put it
    engine::Transform& t = transform();
    engine::Vec3 p = t.localPosition();
    p.x = xMin + (xMax - xMin) * spanFraction(level, gameObject().name());
    t.setLocalPosition(p);
    if (mayMirror && mirroredOn(level, gameObject().name())) {
        engine::Vec3 s = t.localScale();
        s.x = -std::fabs(s.x);
        t.setLocalScale(s);
    }
}

void SceneryPlacement::registerType(engine::Registry& registry) {
    registry.add<SceneryPlacement>("SceneryPlacement")
        .field("xMin", &SceneryPlacement::xMin)
        .field("xMax", &SceneryPlacement::xMax)
        .field("mayMirror", &SceneryPlacement::mayMirror);
}
