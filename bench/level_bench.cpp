// The game's cost on its busiest level, each figure against a reference measured in the same
// run:
//   - one frame of game logic holding one fixed step (rendering off) against the same world
//     stepped by raw Box2D, copied body by body, fixture by fixture and joint by joint from the
//     level's own Box2D world; the two are stepped in turn so a busy machine slows both alike;
//   - opening a level (scene load plus its first frame) with and without pictures, cold and
//     warm sprite cache, against the fader's 40 dark frames (40 / 60 s);
//   - opening it from the menu through the fader, its pictures prepared while the fader
//     darkens and, alternately, not: the load frame and the longest frame of the transition.
// Usage: level_bench [level scene name]   (default: the level with the most bodies and joints)

#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchGame.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "menus/AutoFade.h"

namespace {

// Each round averages kStepsPerRound steps and the report takes the median over the rounds. With 7
// rounds or 5 load runs that is a value really measured (the 4th or 3rd in order), so one
// disturbed round does not shift it much.
constexpr int kWarmUpFrames = 120;
constexpr int kRounds = 7;
constexpr int kStepsPerRound = 500;
constexpr int kLoadRuns = 5;
// 40 frames at 60 a second, about 666.7 ms.
constexpr double kFaderMs = 40 * 1000.0 / 60.0;

// Ranks levels by bodies plus joints; fixtures and contacts do not count.
int weight(b2World& w) {
    return w.GetBodyCount() + w.GetJointCount();
}

// ---- the copy of a Box2D world

// Makes the twin of joint j between a and b in `to`; false for a kind the game does not use.
bool copyJoint(b2World& to, b2Joint* j, b2Body* a, b2Body* b) {
    // Fills the fields that all joint definitions share. Being generic, it returns the concrete
    // definition type, so each case can go on to set its own fields through the pointer. The
    // definition must outlive that pointer, hence the local in each case.
    auto make = [&](auto& def) {
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = j->GetCollideConnected();
        return &def;
    };
    // Anchors, axes and reference angles are copied as the joint stores them, in body space.
    // Deriving them from the bodies' present positions would make the current pose the rest pose,
    // so a stretched or bent joint would lose its pull.
    switch (j->GetType()) {
    case e_distanceJoint: {
        auto* s = static_cast<b2DistanceJoint*>(j);
        b2DistanceJointDef def;
        auto* d = make(def);
        d->localAnchorA = s->GetLocalAnchorA();
        d->localAnchorB = s->GetLocalAnchorB();
        d->length = s->GetLength();
        d->minLength = s->GetMinLength();
        d->maxLength = s->GetMaxLength();
        d->stiffness = s->GetStiffness();
        d->damping = s->GetDamping();
        return to.CreateJoint(d) != nullptr;
    }
    case e_revoluteJoint: {
        auto* s = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        auto* d = make(def);
        d->localAnchorA = s->GetLocalAnchorA();
        d->localAnchorB = s->GetLocalAnchorB();
        d->referenceAngle = s->GetReferenceAngle();
        d->enableLimit = s->IsLimitEnabled();
        d->lowerAngle = s->GetLowerLimit();
        d->upperAngle = s->GetUpperLimit();
        d->enableMotor = s->IsMotorEnabled();
        d->motorSpeed = s->GetMotorSpeed();
        d->maxMotorTorque = s->GetMaxMotorTorque();
        return to.CreateJoint(d) != nullptr;
    }
    case e_weldJoint: {
        auto* s = static_cast<b2WeldJoint*>(j);
        b2WeldJointDef def;
        auto* d = make(def);
        d->localAnchorA = s->GetLocalAnchorA();
        d->localAnchorB = s->GetLocalAnchorB();
        d->referenceAngle = s->GetReferenceAngle();
        d->stiffness = s->GetStiffness();
        d->damping = s->GetDamping();
        return to.CreateJoint(d) != nullptr;
    }
    case e_prismaticJoint: {
        auto* s = static_cast<b2PrismaticJoint*>(j);
        b2PrismaticJointDef def;
        auto* d = make(def);
        d->localAnchorA = s->GetLocalAnchorA();
        d->localAnchorB = s->GetLocalAnchorB();
        d->localAxisA = s->GetLocalAxisA();
        d->referenceAngle = s->GetReferenceAngle();
        d->enableLimit = s->IsLimitEnabled();
        d->lowerTranslation = s->GetLowerLimit();
        d->upperTranslation = s->GetUpperLimit();
        d->enableMotor = s->IsMotorEnabled();
        d->motorSpeed = s->GetMotorSpeed();
        d->maxMotorForce = s->GetMaxMotorForce();
        return to.CreateJoint(d) != nullptr;
    }
    case e_frictionJoint: {
        auto* s = static_cast<b2FrictionJoint*>(j);
        b2FrictionJointDef def;
        auto* d = make(def);
        d->localAnchorA = s->GetLocalAnchorA();
        d->localAnchorB = s->GetLocalAnchorB();
        d->maxForce = s->GetMaxForce();
        d->maxTorque = s->GetMaxTorque();
        return to.CreateJoint(d) != nullptr;
    }
    // A motor joint has no anchors: its target is an offset and an angle of body B relative to
    // body A.
    case e_motorJoint: {
        auto* s = static_cast<b2MotorJoint*>(j);
        b2MotorJointDef def;
        auto* d = make(def);
        d->linearOffset = s->GetLinearOffset();
        d->angularOffset = s->GetAngularOffset();
        d->maxForce = s->GetMaxForce();
        d->maxTorque = s->GetMaxTorque();
        d->correctionFactor = s->GetCorrectionFactor();
        return to.CreateJoint(d) != nullptr;
    }
    default:
        return false;
    }
}

// A second Box2D world built from the present state of the first. It keeps no pointers into the
// source, so stepping one leaves the other alone. No contact listener is installed, so a raw step
// runs none of the game's collision callbacks.
struct RawCopy {
    b2World world{b2Vec2(0, -9.81f)};
    int skippedJoints = 0;

    explicit RawCopy(b2World& from) {
        world.SetGravity(from.GetGravity());
        world.SetAllowSleeping(from.GetAllowSleeping());
        world.SetWarmStarting(from.GetWarmStarting());
        world.SetContinuousPhysics(from.GetContinuousPhysics());
        world.SetSubStepping(from.GetSubStepping());
        // Box2D lists bodies newest first; copy them oldest first.
        std::vector<b2Body*> bodies;
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext())
            bodies.insert(bodies.begin(), b);
        // Joints name their bodies by pointer, so each source body needs a way to its twin. All
        // bodies are made before the first joint is copied.
        std::unordered_map<b2Body*, b2Body*> twin;
        for (b2Body* s : bodies) {
            b2BodyDef def;
            def.type = s->GetType();
            def.position = s->GetPosition();
            def.angle = s->GetAngle();
            def.linearVelocity = s->GetLinearVelocity();
            def.angularVelocity = s->GetAngularVelocity();
            def.linearDamping = s->GetLinearDamping();
            def.angularDamping = s->GetAngularDamping();
            def.allowSleep = s->IsSleepingAllowed();
            // Sleeping bodies stay asleep in the copy; waking them would give the raw world extra
            // work and flatter the ratio.
            def.awake = s->IsAwake();
            def.fixedRotation = s->IsFixedRotation();
            def.bullet = s->IsBullet();
            def.enabled = s->IsEnabled();
            def.gravityScale = s->GetGravityScale();
            b2Body* d = world.CreateBody(&def);
            // Fixtures are listed newest first as well, so they are reversed to be created in
            // their original order.
            std::vector<b2Fixture*> fixtures;
            for (b2Fixture* f = s->GetFixtureList(); f; f = f->GetNext())
                fixtures.insert(fixtures.begin(), f);
            for (b2Fixture* f : fixtures) {
                b2FixtureDef fd;
                // CreateFixture clones the shape, so pointing at the source's shape here shares
                // nothing.
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.restitutionThreshold = f->GetRestitutionThreshold();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                d->CreateFixture(&fd);
            }
            // Must follow the fixtures: creating one with a density recomputes the body's mass
            // from its shapes, which would overwrite a mass set by hand. Box2D ignores the call
            // for bodies that are not dynamic.
            b2MassData mass;
            s->GetMassData(&mass);
            d->SetMassData(&mass);
            twin[s] = d;
        }
        std::vector<b2Joint*> joints;
        for (b2Joint* j = from.GetJointList(); j; j = j->GetNext())
            joints.insert(joints.begin(), j);
        // Both ends of a joint belong to the source world, so both lookups find a twin. A joint
        // that cannot be copied is counted and reported beside the results, since it makes the raw
        // step cheaper.
        for (b2Joint* j : joints)
            if (!copyJoint(world, j, twin[j->GetBodyA()], twin[j->GetBodyB()]))
                ++skippedJoints;
    }
};

// ---- the level with the most bodies and joints

std::string busiestLevel() {
    // One world without pictures serves for all levels, each loaded in turn.
    bench::GameBench probe(false);
    std::string best;
    // Below any real weight, so even a level with no bodies beats having none. The name stays
    // empty only when there are no levels, which main() checks.
    int bestWeight = -1;
    for (const std::string& level : bench::shippedLevels(*probe.world)) {
        probe.world->loadSceneNow(level);
        // Half a second of game time, so that bodies and joints made or removed just after loading
        // are counted as they then stand.
        for (int i = 0; i < 30; ++i)
            probe.frame();
        int w = weight(probe.world->system<engine::PhysicsSystem>()->box2d());
        // The comparison is strict, so on a tie the level earlier in the build order wins.
        if (w > bestWeight)
            best = level, bestWeight = w;
    }
    return best;
}

// Times three things in turn on every pass: a raw Box2D step, a game frame of one fixed step, and
// a game frame of zero time. The difference between the two frames is the cost of the fixed step.
void stepRatio(const std::string& level) {
    bench::GameBench game(false);
    game.world->loadSceneNow(level);
    for (int i = 0; i < kWarmUpFrames; ++i)
        game.frame();
    engine::World& w = *game.world;
    b2World& live = w.system<engine::PhysicsSystem>()->box2d();
    // Copied after the warm-up, so both worlds start from the same settled state. They may drift
    // apart later, as the game's own code acts only on the live one.
    RawCopy raw(live);
    const float dt = w.time().fixedDeltaTime;
    std::vector<double> gameUs, stepUs, rawUs, ratios, stepRatios;
    for (int round = 0; round < kRounds; ++round) {
        bench::Clock::duration g{}, z{}, r{};
        for (int i = 0; i < kStepsPerRound; ++i) {
            auto t0 = bench::Clock::now();
            // The last two arguments are the velocity and position iterations. They set how much
            // solving the raw step does, so changing them shifts every ratio.
            raw.world.Step(dt, 8, 3);
            auto t1 = bench::Clock::now();
            // Timed in both game frames, so its cost cancels out in the subtraction.
            w.input().beginFrame();
            w.frame(dt); // exactly one fixed step
            auto t2 = bench::Clock::now();
            w.input().beginFrame();
            w.frame(0); // the same frame without a step: what the step itself costs is the rest
            auto t3 = bench::Clock::now();
            r += t1 - t0;
            g += t2 - t1;
            z += t3 - t2;
        }
        // Turns a round's total into microseconds per step.
        auto us = [](bench::Clock::duration d) {
            return std::chrono::duration<double, std::micro>(d).count() / kStepsPerRound;
        };
        gameUs.push_back(us(g));
        stepUs.push_back(us(g) - us(z));
        rawUs.push_back(us(r));
        ratios.push_back(us(g) / us(r));
        // With 50 us for the full frame, 20 us for the empty one and 10 us for the raw step, the
        // step costs 30 us: ratio 3 here, and 5 for the whole frame.
        stepRatios.push_back((us(g) - us(z)) / us(r));
    }
    // The counts are read after the timing, so they can differ from what was copied if the level
    // made or removed bodies meanwhile. The temporary string behind c_str() lives until printf
    // returns.
    std::printf("level step (%s: %d bodies, %d joints%s)\n", level.c_str(), live.GetBodyCount(),
                live.GetJointCount(),
                raw.skippedJoints
                    ? (", " + std::to_string(raw.skippedJoints) + " joints not copied").c_str()
                    : "");
    std::printf("  raw Box2D step %.2f us\n", bench::median(rawUs));
    // The ratio is the median of the rounds' own ratios, not the quotient of the two printed
    // times, so the figures need not divide exactly.
    std::printf("  game fixed step %.2f us, ratio %.2f (target <= 4)\n", bench::median(stepUs),
                bench::median(stepRatios));
    std::printf("  whole game frame holding that step %.2f us, ratio %.2f\n", bench::median(gameUs),
                bench::median(ratios));
}

// Opening a level after the menu: the scene load and its first frame.
double loadOnce(const std::string& level, bool pictures) {
    // Each run has a world of its own, so resources loaded by an earlier run's world are not
    // reused. Only what is on disk carries over.
    bench::GameBench game(pictures);
    // The menu is opened and run before the clock starts, which keeps first-use costs it shares
    // with the level out of the figure.
    game.world->loadSceneNow("Menu");
    for (int i = 0; i < 3; ++i)
        game.frame();
    auto t0 = bench::Clock::now();
    game.world->loadSceneNow(level);
    game.frame();
    // The time is taken before the world is torn down, so destruction is not counted.
    return bench::msSince(t0);
}

void loadTimes(const std::string& level) {
    std::filesystem::path cache = bench::scratch("cache");
    // Points the cache at the benchmark's own folder, so the cold runs do not delete the user's
    // cache. It affects the whole process and must come before the first world made here.
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    auto row = [&](const char* what, bool pictures, bool cold) {
        std::vector<double> ms;
        for (int i = 0; i < kLoadRuns; ++i) {
            // Emptied before every run rather than once, because each run with pictures may fill
            // it again and the later ones would be warm.
            if (cold)
                std::filesystem::remove_all(cache / "trufflo");
            ms.push_back(loadOnce(level, pictures));
        }
        // A median of 40 ms prints as 0.060 of the fader's time.
        double m = bench::median(ms);
        std::printf("  %-34s %7.1f ms, %.3f of the fader's 40 frames (%.0f ms)\n", what, m,
                    m / kFaderMs, kFaderMs);
    };
    std::printf("level load (%s, scene load and first frame, after the menu)\n", level.c_str());
    // The order matters: the last cold run leaves the cache filled for the warm row. Swapped, the
    // first warm run could find it empty.
    row("without pictures", false, false);
    row("with pictures, cold sprite cache", true, true);
    row("with pictures, warm sprite cache", true, false);
    std::printf("  (target: with pictures and a warm cache <= 40 ms)\n");
}

// Opening a level from the menu through the fader; `prepared`: its pictures made during the
// dark frames (as the game does), else on the first frame after the load. The load frame: the
// frame that loads the level and the level's first frame, together.
struct FadeTimes {
    double loadFrame = 0, longest = 0;
};
FadeTimes fadeOnce(const std::string& level, bool prepared) {
    bench::GameBench game(true);
    auto hook = AutoFade::prepareNext;
    if (!prepared)
        AutoFade::prepareNext = nullptr;
    game.world->loadSceneNow("Menu");
    for (int i = 0; i < 3; ++i)
        game.frame();
    AutoFade::LoadLevel(level, 0.5f, 0.5f, engine::Color::black());
    FadeTimes t;
    int sinceLoad = -1; // frames since the one that loaded the level
    for (int i = 0; i < 60 && AutoFade::Fading(); ++i) {
        bool before = game.world->activeSceneName() != level;
        auto t0 = bench::Clock::now();
        game.frame();
        double ms = bench::msSince(t0);
        t.longest = std::max(t.longest, ms);
        if (before && game.world->activeSceneName() == level)
            sinceLoad = 0;
        if (sinceLoad == 0 || sinceLoad == 1) // the load, then the level's first frame
            t.loadFrame += ms;
        if (sinceLoad >= 0)
            ++sinceLoad;
    }
    AutoFade::prepareNext = hook;
    return t;
}

void fadeTimes(const std::string& level) {
    std::vector<double> load[2], longest[2];
    for (int i = 0; i < kLoadRuns; ++i)
        for (int prepared = 0; prepared < 2; ++prepared) {
            FadeTimes t = fadeOnce(level, prepared != 0);
            load[prepared].push_back(t.loadFrame);
            longest[prepared].push_back(t.longest);
        }
    std::printf("level opened from the menu through the fader (%s, warm sprite cache)\n",
                level.c_str());
    const char* what[2] = {"pictures made after the load", "pictures prepared while it darkens"};
    for (int p = 0; p < 2; ++p)
        std::printf("  %-34s load + first frame %6.1f ms, longest frame %6.1f ms\n", what[p],
                    bench::median(load[p]), bench::median(longest[p]));
}

} // namespace

int main(int argc, char** argv) {
    engine::log::setLevel(engine::log::Level::Warn);
    std::string level = argc > 1 ? argv[1] : busiestLevel();
    if (level.empty()) {
        std::fprintf(stderr, "level_bench: no level scene in the build list\n");
        return 1;
    }
    stepRatio(level);
    loadTimes(level);
    fadeTimes(level);
    return 0;
}
