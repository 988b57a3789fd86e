/*
 * Builds pointer moves as timed press, drag and release events, cuts a level's shipped replay into
 * such moves, and writes a world's bodies and ropes down as text. Two of these texts match only if
 * each recorded number is the same bit for bit. Positions in the moves are world points, as in the
 * replays; whoever plays them turns them into screen points.
 */
#include "LevelScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

namespace hud_test {

using engine::ReplayEvent;

// With frame 10 and 4 steps: the press at 10, moves at 11 to 14, the last of them at b, and the
// release at 15.
Move swipe(uint64_t frame, engine::Vec2 a, engine::Vec2 b, int steps) {
    Move m{{frame, ReplayEvent::Type::Down, a}};
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        m.push_back({frame + i, ReplayEvent::Type::Move, a + (b - a) * t});
    }
    m.push_back({frame + steps + 1, ReplayEvent::Type::Up, b});
    return m;
}

Move tap(uint64_t frame, engine::Vec2 at) {
    return {{frame, ReplayEvent::Type::Down, at}, {frame + 2, ReplayEvent::Type::Up, at}};
}

engine::Replay provenReplay(int level) {
    std::string error;
    auto replay = engine::Replay::load(std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" /
                                           ("Level_" + std::to_string(level) + ".json"),
                                       error);
    EXPECT_TRUE(replay) << error;
    // EXPECT_TRUE goes on after a failure, so a failed load hands back an empty replay.
    return replay ? *replay : engine::Replay();
}

std::vector<Move> provenMoves(int level) {
    std::vector<Move> moves;
    const engine::Replay replay = provenReplay(level);
    for (const ReplayEvent& e : replay.events()) {
        if (e.type == ReplayEvent::Type::Down)
            moves.emplace_back();
        // A replay has to open with a press, or there is no move yet to append to.
        moves.back().push_back(e);
    }
    return moves;
}

namespace {

// The raw bit pattern, as to_string of a float keeps only six decimals: 1.0f gives 1065353216.
std::string bits(float v) {
    return std::to_string(std::bit_cast<uint32_t>(v));
}

std::string pathOf(const engine::GameObject& o) {
    std::string path = o.name();
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

} // namespace

WorldState stateOf(engine::World& world) {
    WorldState s;
    for (engine::Rigidbody2D* rb : world.findObjectsOfType<engine::Rigidbody2D>()) {
        engine::Vec2 p = rb->position(), v = rb->velocity();
        s.bodies.push_back(pathOf(rb->gameObject()) + " p " + bits(p.x) + "," + bits(p.y) + " r " +
                           bits(rb->rotation()) + " v " + bits(v.x) + "," + bits(v.y) + " w " +
                           bits(rb->angularVelocity()));
    }
    for (ClassRope* rope : world.findObjectsOfType<ClassRope>()) {
        auto end = [](const engine::Ref<ClassRopeObject>& r) {
            return r ? pathOf(r->gameObject()) : std::string("-");
        };
        s.ropes.push_back(end(rope->firstObject) + " - " + end(rope->secondObject) + " links " +
                          std::to_string(rope->arrLinks.size()));
    }
    // Sorted, so the order in which the world lists its objects makes no difference.
    std::sort(s.bodies.begin(), s.bodies.end());
    std::sort(s.ropes.begin(), s.ropes.end());
    return s;
}

} // namespace hud_test
