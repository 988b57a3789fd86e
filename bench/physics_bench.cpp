// One fixed world stepped once through raw Box2D and once through the engine's physics
// components, in one run: a walled bin with 50 boxes and balls stirred by a kinematic paddle,
// a rope of 10 links held by rigid distance joints, and two trigger zones over the pile
// (62 moving bodies, 10 joints). Prints the ratio of the two per-step times: what the layer
// (transform sync, write-back, contact bookkeeping, the engine frame) adds to Box2D's step.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::RigidbodyType2D;
using engine::Vec2;

constexpr int kWarmUpSteps = 150;
constexpr int kMeasuredSteps = 2000;

// The world, described once and built both ways.
struct Piece {
    RigidbodyType2D type;
    bool circle;
    Vec2 at;
    Vec2 size; // box size, or (radius, 0)
    bool sensor = false;
    float spin = 0;    // degrees per second (the paddle)
    int jointTo = -1;  // index of the piece a link hangs from
    bool hook = false; // a static body that joints hang from
};

std::vector<Piece> layout() {
    std::vector<Piece> p;
    p.push_back({RigidbodyType2D::Static, false, {0, -0.5f}, {22, 1}});
    p.push_back({RigidbodyType2D::Static, false, {-10.5f, 6}, {1, 12}});
    p.push_back({RigidbodyType2D::Static, false, {10.5f, 6}, {1, 12}});
    p.push_back({RigidbodyType2D::Static, false, {-5, 3}, {4, 2}, true});
    p.push_back({RigidbodyType2D::Static, false, {5, 3}, {4, 2}, true});
    p.push_back({RigidbodyType2D::Kinematic, false, {0, 2}, {6, 0.3f}, false, 60});
    for (int i = 0; i < 50; ++i) {
        Vec2 at{-6.75f + 1.5f * float(i % 10), 4.5f + 1.2f * float(i / 10)};
        if (i % 2)
            p.push_back({RigidbodyType2D::Dynamic, true, at, {0.3f, 0}});
        else
            p.push_back({RigidbodyType2D::Dynamic, false, at, {0.6f, 0.6f}});
    }
    int hook = static_cast<int>(p.size());
    p.push_back({RigidbodyType2D::Static, true, {6, 11}, {0.1f, 0}, false, 0, -1, true});
    for (int i = 0; i < 10; ++i)
        p.push_back({RigidbodyType2D::Dynamic,
                     true,
                     {6.4f + 0.4f * float(i), 11},
                     {0.1f, 0},
                     false,
                     0,
                     i == 0 ? hook : hook + i});
    return p;
}

b2BodyType toB2(RigidbodyType2D t) {
    return t == RigidbodyType2D::Dynamic     ? b2_dynamicBody
           : t == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                             : b2_staticBody;
}

// Made in the order the engine makes its Box2D objects (its ground body first, then per
// piece: body, fixture, joint; boxes as four corners), so both simulations run identically.
struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> bodies;
    RawWorld() {
        b2BodyDef groundDef;
        world.CreateBody(&groundDef);
        for (const Piece& p : layout()) {
            b2BodyDef def;
            def.type = toB2(p.type);
            def.position.Set(p.at.x, p.at.y);
            def.allowSleep = p.type == RigidbodyType2D::Static && !p.hook;
            def.angularVelocity = p.spin * engine::kDeg2Rad;
            def.angularDamping = def.allowSleep ? 0.0f : 0.05f; // the engine's body defaults
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef fd;
            b2CircleShape circle;
            b2PolygonShape box;
            if (p.circle) {
                circle.m_radius = p.size.x;
                fd.shape = &circle;
            } else {
                float hx = p.size.x / 2, hy = p.size.y / 2;
                b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
                box.Set(corners, 4);
                fd.shape = &box;
            }
            fd.density = 1;
            fd.friction = 0.4f;
            fd.isSensor = p.sensor;
            b->CreateFixture(&fd);
            if (p.jointTo >= 0) {
                b2Body* other = bodies[size_t(p.jointTo)];
                b2DistanceJointDef jd;
                jd.bodyA = b;
                jd.bodyB = other;
                float length = b2Distance(b->GetPosition(), other->GetPosition());
                jd.length = jd.minLength = jd.maxLength = length;
                world.CreateJoint(&jd);
            }
            bodies.push_back(b);
        }
    }
    void step() { world.Step(0.02f, 8, 3); }
};

struct EngineWorld {
    engine::Registry registry;
    std::unique_ptr<engine::World> world;
    EngineWorld() {
        engine::registerPhysicsTypes(registry);
        world = std::make_unique<engine::World>(registry);
        world->renderEnabled = false;
        engine::installPhysics(*world);
        std::vector<Piece> pieces = layout();
        std::vector<engine::GameObject*> objects;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            engine::GameObject* o = world->createObject("piece" + std::to_string(i));
            o->transform().setPosition(p.at);
            // Static colliders need no body, except the rope's hook (a joint's connected body).
            if (p.type != RigidbodyType2D::Static || p.hook) {
                auto* rb = o->addComponent<engine::Rigidbody2D>();
                rb->setBodyType(p.type);
                rb->setUseAutoMass(true);
                rb->setSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
                rb->setAngularVelocity(p.spin);
            }
            engine::Collider2D* c = nullptr;
            if (p.circle) {
                auto* circle = o->addComponent<engine::CircleCollider2D>();
                circle->setRadius(p.size.x);
                c = circle;
            } else {
                auto* box = o->addComponent<engine::BoxCollider2D>();
                box->setSize(p.size);
                c = box;
            }
            c->setTrigger(p.sensor);
            if (p.jointTo >= 0) {
                auto* j = o->addComponent<engine::DistanceJoint2D>();
                j->setConnectedBody(
                    objects[size_t(p.jointTo)]->getComponent<engine::Rigidbody2D>());
            }
            objects.push_back(o);
            world->system<engine::PhysicsSystem>()->syncTransforms(); // this piece's objects now
        }
    }
    void step() { world->frame(0.02f); }
};

template <class W> void steps(benchmark::State& state) {
    W w;
    for (int i = 0; i < kWarmUpSteps; ++i)
        w.step();
    for (auto _ : state)
        w.step();
}

void RawBox2D(benchmark::State& state) {
    steps<RawWorld>(state);
}
void EngineLayer(benchmark::State& state) {
    steps<EngineWorld>(state);
}

// Both worlds stepped in turn, each step timed: a busy machine slows both alike.
void Interleaved(benchmark::State& state) {
    RawWorld raw;
    EngineWorld layer;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        raw.step();
        layer.step();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration rawTime{}, layerTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        raw.step();
        auto t1 = Clock::now();
        layer.step();
        auto t2 = Clock::now();
        rawTime += t1 - t0;
        layerTime += t2 - t1;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["raw_us"] = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    state.counters["layer_us"] = std::chrono::duration<double, std::micro>(layerTime).count() / n;
    state.counters["ratio"] = static_cast<double>(layerTime.count()) / rawTime.count();
    state.counters["raw_contacts"] = raw.world.GetContactCount();
    state.counters["layer_contacts"] =
        layer.world->system<engine::PhysicsSystem>()->box2d().GetContactCount();
    // 1 when every body of the two worlds is where the other's is, bit for bit.
    bool same = true;
    for (size_t i = 0; i < raw.bodies.size(); ++i) {
        auto* rb =
            layer.world->find("piece" + std::to_string(i))->getComponent<engine::Rigidbody2D>();
        if (rb && (rb->position().x != raw.bodies[i]->GetPosition().x ||
                   rb->position().y != raw.bodies[i]->GetPosition().y))
            same = false;
    }
    state.counters["identical"] = same;
}

BENCHMARK(RawBox2D)->Iterations(kMeasuredSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineLayer)->Iterations(kMeasuredSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(Interleaved)->Iterations(kMeasuredSteps)->Repetitions(7)->Unit(benchmark::kMicrosecond);

// Console output, plus the interleaved runs' ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::vector<double> ratios, raw, layer;
    bool identical = true;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.counters.count("ratio")) {
                ratios.push_back(r.counters.at("ratio"));
                raw.push_back(r.counters.at("raw_us"));
                layer.push_back(r.counters.at("layer_us"));
                identical = identical && r.counters.at("identical") == 1;
            }
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    engine::log::setLevel(engine::log::Level::Warn);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.ratios.empty()) {
        std::printf(
            "\nper step (median of interleaved runs): raw Box2D %.2f us, engine layer %.2f us,"
            " ratio %.3f (target <= 1.15)\n",
            median(reporter.raw), median(reporter.layer), median(reporter.ratios));
        std::printf("the two simulations stayed identical: %s\n",
                    reporter.identical ? "yes" : "no");
    }
    benchmark::Shutdown();
    return 0;
}
