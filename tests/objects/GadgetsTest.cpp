// Operated gadgets and hazards in small worlds built from their prefabs: the fan's knob and
// wind, the drag platform's rail limits, the self-moving platform's turn, the valve, the bolt,
// spikes that come loose, the pin and the kill zone.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BreakableWorld.h"
#include "core/NotificationCenter.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "level/ClassLevelController.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"
#include "objects/gadgets/ClassAutoMovePlatform.h"
#include "objects/gadgets/ClassFan.h"
#include "objects/gadgets/ClassMoveButton.h"
#include "objects/gadgets/ClassMovePlatform.h"
#include "objects/gadgets/ClassRotateVentil.h"
#include "objects/gadgets/GadgetMoves.h"
#include "objects/hazards/ClassKoluchka.h"
#include "objects/hazards/ClassRevolute.h"

using namespace objects_test;

namespace {

// Plays the gadgets as a player would: a test builds a prefab, presses, drags or releases at world
// points, lets frames or physics steps pass and then reads the gadget's components and bodies. A
// pointer call turns the world point into a screen point, feeds it to the input and runs one
// frame, so the gadget has had a frame to answer when the call returns. Between down() and up()
// the pointer stays held, and steps run there act on a held gadget. A new prefab gets two frames
// before it is checked. Where cases build a gadget each, the old one is destroyed first.
class Gadgets : public BreakableWorld {
protected:
    void down(engine::Vec2 at) { pointer(at, 0); }
    void move(engine::Vec2 at) { pointer(at, 1); }
    void up(engine::Vec2 at) { pointer(at, 2); }
    engine::GameObject& child(engine::GameObject& o, const char* path) {
        engine::GameObject* c = o.findChild(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    engine::Rigidbody2D& ballAt(engine::Vec2 at) {
        BlowSpy& s = spy(at, 0.3f);
        return bodyOf(s);
    }

private:
    // The input takes screen positions, so the world point goes through the main camera at the
    // moment of the call. Kind 0 presses, 1 moves and any other value releases.
    void pointer(engine::Vec2 at, int kind) {
        engine::Vec2 screen = world->mainCamera()->worldToScreen(at);
        // The order matters: the input frame is opened, the event is put into it, and then the
        // world frame that reads it runs. ObjectWorld::playUntil feeds its replay in the same
        // order.
        world->input().beginFrame();
        if (kind == 0)
            world->input().pointerDown(screen);
        else if (kind == 1)
            world->input().pointerMove(screen);
        else
            world->input().pointerUp(screen);
        world->frame(1.0f / 60.0f);
    }
};

TEST_F(Gadgets, TheFanRunsOnlyWhileItsKnobIsPastMidTravel) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/Fan", {2, 0});
    frames(2);
    auto* fan = o.getComponent<ClassFan>();
    auto* area = o.getComponent<engine::BoxCollider2D>();
    auto* effector = o.getComponent<engine::PointEffector2D>();
    // The knob's rest position in the world: the fan stands at (2, 0) and its knob 0.78 below
    // that.
    engine::Vec2 knob{2, -0.78f};
    struct Case {
        float dx;
        bool runs;
        float cours;
    };
    // The cases share one fan, so each relies on the one before having let go with the knob in the
    // middle. A drag of 0.2 is still too short to start the fan, while 0.26 goes just past the
    // 0.25 of travel and does.
    for (Case c : {Case{-0.2f, false, 0}, Case{-0.26f, true, 1}, Case{0.26f, true, -1},
                   Case{0.1f, false, 0}}) {
        down(knob);
        move({knob.x + c.dx, knob.y});
        physicsSteps(2);
        EXPECT_EQ(fan->isStart, c.runs) << c.dx;
        EXPECT_EQ(area->enabled(), c.runs) << c.dx;
        if (c.runs) {
            EXPECT_EQ(fan->cours, c.cours);
            // The sign of cours carries the direction of the drag into the wind: dragged left by
            // 0.26, cours is 1 and the force is +startForce; dragged right it is -1 and the force
            // is -startForce.
            EXPECT_FLOAT_EQ(effector->forceMagnitude(), c.cours * fan->startForce);
            EXPECT_NEAR(child(o, "switch").transform().localPosition().x, c.dx > 0 ? 0.25f : -0.25f,
                        1e-4f)
                << "the knob stops at its travel";
        } else {
            EXPECT_EQ(effector->forceMagnitude(), 0);
        }
        // Back to the middle while still held stops it.
        move(knob);
        physicsSteps(2);
        EXPECT_FALSE(fan->isStart) << c.dx;
        up(knob);
        EXPECT_FALSE(area->enabled());
    }
    // Letting go off centre stops it at once.
    down(knob);
    // 0.4 is well beyond the knob's travel, and the release happens out there too, so the knob has
    // to come back to local x 0 by itself within the frame that up() runs.
    move({knob.x - 0.4f, knob.y});
    physicsSteps(2);
    ASSERT_TRUE(fan->isStart);
    up({knob.x - 0.4f, knob.y});
    EXPECT_FALSE(fan->isStart);
    EXPECT_FALSE(area->enabled());
    EXPECT_NEAR(child(o, "switch").transform().localPosition().x, 0, 1e-5f);
}

TEST_F(Gadgets, TheRunningFanBlowsABodyInItsAreaAway) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/Fan", {3, 0});
    engine::Rigidbody2D& ball = ballAt({1.2f, 0});
    frames(2);
    // A baseline with the fan off: if the ball drifted on its own, the move measured further down
    // would prove nothing about the wind.
    physicsSteps(20);
    EXPECT_NEAR(ball.position().x, 1.2f, 1e-3f) << "no wind while the fan is off";
    down({3, -0.78f});
    // The pointer stays down through the next 20 steps, since letting go would stop the fan. The
    // fan stands at x 3 and the ball at 1.2, so being blown away means a falling x.
    move({2.6f, -0.78f});
    physicsSteps(20);
    EXPECT_LT(ball.position().x, 1.0f) << "blown away from the fan";
    EXPECT_GT(o.transform().childCount(), 5) << "wind streaks drift across";
    up({2.6f, -0.78f});
}

TEST_F(Gadgets, ADraggedPlatformStaysWithinItsRailLimits) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/MovePlatform", {0, 0});
    frames(2);
    engine::GameObject& platform = child(o, "platform");
    struct Case {
        float pointerX;
        float expectX;
    };
    // The first target lies on the rail and is reached as asked; the other two lie far beyond it
    // and must end at 1.2 and -1.2. The last case crosses the whole rail, 2.4 units, within its 90
    // frames.
    for (Case c : {Case{0.7f, 0.7f}, Case{6.0f, 1.2f}, Case{-6.0f, -1.2f}}) {
        // The platform stays where the case before left it, so the press must go to its present
        // position and not to the origin.
        engine::Vec2 p = platform.transform().position();
        down(p);
        move({c.pointerX, p.y});
        frames(90);
        EXPECT_NEAR(platform.transform().position().x, c.expectX, 0.06f) << c.pointerX;
        up({c.pointerX, p.y});
        // Letting go must stop the motor too, or the platform would run on along the rail with
        // nobody holding it.
        EXPECT_EQ(platform.getComponent<ClassMovePlatform>()->motor.motorSpeed, 0);
    }
}

TEST_F(Gadgets, ThePausedGameLetsGoOfADraggedPlatform) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/MovePlatform", {0, 0});
    frames(2);
    auto* platform = child(o, "platform").getComponent<ClassMovePlatform>();
    down({0, 0});
    move({1, 0});
    ASSERT_TRUE(platform->isSelected);
    // No up() is sent in this test, so it can only be the pause that ends the drag. The flag is
    // static and outlives this world, which is why the shared statics have to be put back around
    // the tests.
    ClassLevelController::IsGamePlayPause = true;
    frames(1);
    EXPECT_FALSE(platform->isSelected);
    EXPECT_EQ(platform->motor.motorSpeed, 0);
}

TEST_F(Gadgets, TheSelfMovingPlatformTurnsBackAtAnObstacle) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/AutoMovePlatform", {0, 0});
    frames(2);
    auto* platform = child(o, "platform").getComponent<ClassAutoMovePlatform>();
    float speed = platform->motor.motorSpeed;
    ASSERT_NE(speed, 0);
    // The gadget is not rotated and runs along x, so the left child is shown and the up child is
    // hidden.
    EXPECT_TRUE(child(o, "platform/strelkaLeft").activeSelf());
    EXPECT_FALSE(child(o, "platform/strelkaUp").activeSelf());
    // Both start far outside the possible range, so the first sample replaces them and from then
    // on they hold the furthest points reached on either side.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
        physicsSteps(1);
        float x = platform->transform().position().x;
        lo = std::fmin(lo, x);
        hi = std::fmax(hi, x);
    }
    EXPECT_GT(hi, 0.9f);
    EXPECT_LT(lo, -0.9f) << "it came back from the far stop";
    EXPECT_LT(hi, 1.5f) << "turned at the stop, not at the joint's limit";
}

// After each turn the platform must run off to the other stop, however slowly it runs: its
// sensor still overlaps the stop it turned at for a while, which must not turn it again.
TEST_F(Gadgets, TheSelfMovingPlatformLeavesEachStopAfterATurn) {
    struct Case {
        float speed;
        float rotation; // of the whole gadget: 90 runs it up and down
    };
    // Slow runs keep the sensor on a stop for longest after a turn. The rotated case takes the
    // same path along y, and the negative speed sets off towards the other stop first.
    for (Case c : {Case{0.3f, 0}, Case{0.6f, 0}, Case{1.0f, 0}, Case{1.6f, 0}, Case{0.6f, 90},
                   Case{-0.6f, 0}}) {
        engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/AutoMovePlatform", {0, 0});
        // Rotation and motor speed are set before the first frames run, so the platform starts up
        // with them. The motor keeps the prefab's torque and only its speed changes.
        o.transform().setRotation(c.rotation);
        auto& rail = *child(o, "rail").getComponent<engine::SliderJoint2D>();
        rail.setMotor({c.speed, rail.motor().maxMotorTorque});
        frames(2);
        auto* platform = child(o, "platform").getComponent<ClassAutoMovePlatform>();
        const float a = c.rotation * 3.14159265f / 180;
        const engine::Vec2 axis{std::cos(a), std::sin(a)};
        // Projects the position on the rail's direction, so that one signed number tells the two
        // stops apart at either rotation: at 90 degrees the axis is (0, 1) and the result is y.
        auto along = [&] {
            engine::Vec2 p = platform->transform().position();
            return p.x * axis.x + p.y * axis.y;
        };
        // Three runs from stop to stop (2.2 units each, and the six steps of each turn).
        const int steps = static_cast<int>(3.5f * 2.3f / std::fabs(c.speed) * 60);
        std::vector<float> turnsAt;
        float last = platform->motor.motorSpeed;
        for (int i = 0; i < steps; ++i) {
            // One step at a time, so that a change of motor speed is seen at the step where it
            // happens and the position noted is that of the turn.
            physicsSteps(1);
            if (platform->motor.motorSpeed != last)
                turnsAt.push_back(along());
            last = platform->motor.motorSpeed;
        }
        std::string what =
            "speed " + std::to_string(c.speed) + ", rotation " + std::to_string(c.rotation);
        int awayFromStops = 0, twiceAtOneStop = 0;
        for (size_t i = 0; i < turnsAt.size(); ++i) {
            // The stops are more than 1 unit from the middle, so a turn noted nearer than that had
            // no stop to cause it.
            awayFromStops += std::fabs(turnsAt[i]) < 1.0f;
            // Positions of two turns in a row must differ in sign. Turns at 1.05 and -1.05 give a
            // negative product and pass; two at 1.05 give a positive one and count as a repeat.
            twiceAtOneStop += i > 0 && turnsAt[i] * turnsAt[i - 1] > 0;
        }
        EXPECT_GE(turnsAt.size(), 3u) << what;
        EXPECT_EQ(awayFromStops, 0) << what << ": turns only at the stops";
        EXPECT_EQ(twiceAtOneStop, 0) << what << ": each turn at the other stop than the one before";
        world->destroy(&o);
        frames(2);
    }
}

TEST_F(Gadgets, AValveTurnsItsPlatformByItsMotorAsThePointerCircles) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/Valve", {0, 0});
    frames(2);
    auto* valve = child(o, "wheel").getComponent<ClassRotateVentil>();
    engine::GameObject& plank = child(o, "plank");
    down({0, 0});
    move({1, 0});
    move({1, 0});
    EXPECT_EQ(valve->motor.motorSpeed, 0) << "nothing in the first two frames";
    // The pointer rests at angle 0 before it circles, so the first pass of the loop below sweeps
    // exactly 4 degrees like the later ones.
    move({1, 0});
    EXPECT_EQ(valve->motor.motorSpeed, 0) << "nor on the first turning frame";
    for (int i = 1; i <= 30; ++i) {
        float a = 4.0f * i * 3.14159265f / 180;
        move({std::cos(a), std::sin(a)});
        // The motor follows the angle swept in one frame, here 4 degrees, times koefMotorSpeed.
        // The sign is left out here; the direction is checked afterwards on the plank, which must
        // have turned counterclockwise.
        EXPECT_NEAR(std::fabs(valve->motor.motorSpeed), 4 * valve->koefMotorSpeed, 0.01f);
    }
    EXPECT_GT(plank.transform().rotation(), 1.0f) << "turned the way the pointer circles";
    up({0, 1});
    EXPECT_EQ(valve->motor.motorSpeed, 0);
}

TEST_F(Gadgets, EachTapDrivesTheBoltTheOtherWay) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/Bolt", {0, 0});
    frames(2);
    auto* bolt = child(o, "bar").getComponent<ClassMoveButton>();
    // Read once before the first tap, so both expectations below are measured against the same
    // starting value whatever a tap does to the component.
    float speed = bolt->speedMove;
    ASSERT_NE(speed, 0);
    EXPECT_EQ(bolt->motor.motorSpeed, 0);
    tap({0, 0});
    EXPECT_EQ(bolt->motor.motorSpeed, -speed);
    frames(40);
    float x = child(o, "bar").transform().position().x;
    EXPECT_NEAR(x, -0.55f, 0.05f);
    // The bar has moved about 0.55 to the left by now, so the second tap has to aim at where it
    // is.
    tap({x, 0});
    EXPECT_EQ(bolt->motor.motorSpeed, speed);
}

TEST_F(Gadgets, SpikesComeLooseOnlyWhenTheyReactToAStuckPiggy) {
    for (bool react : {false, true}) {
        engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/Koluchka", {3, 2});
        // Set before the first frames, so the component starts up with the flag already in place.
        o.getComponent<ClassKoluchka>()->isReactPiggyColuch = react;
        auto* body = o.getComponent<engine::Rigidbody2D>();
        frames(2);
        // Whichever spikes a piggy sticks to, it says so on the bus.
        NotificationCenter::getI().postNotification(ClassPiggy::EVENT_COLLIDE_KOLUCH, nullptr);
        // All three constraints must agree: spikes that do not react stay fully frozen, and those
        // that do are free to fall and to turn.
        EXPECT_EQ(body->freezeRotation(), !react);
        EXPECT_EQ(body->freezePositionY(), !react);
        EXPECT_EQ(body->freezePositionX(), !react);
        // Removed before the next round, so that the second notification reaches the new spikes
        // alone.
        world->destroy(&o);
        frames(2);
    }
}

TEST_F(Gadgets, APinCatchesOnlyTheFirstBody) {
    engine::GameObject& pin = prefab("Prefabs/Objects/Gadgets/Pin", {0, 0});
    engine::Rigidbody2D& first = ballAt({0.1f, 0});
    frames(2);
    physicsSteps(2);
    auto* revolute = pin.getComponent<ClassRevolute>();
    ASSERT_TRUE(revolute->hasCaught());
    auto* hinge = pin.getComponent<engine::HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody(), &first);
    // Until the catch the pin is a trigger that bodies can enter. Turning solid is what keeps a
    // later body out of it.
    EXPECT_FALSE(pin.getComponent<engine::CircleCollider2D>()->isTrigger());
    engine::Rigidbody2D& second = ballAt({-2, 0});
    // Fast enough to pass the pin well within the 30 steps if nothing solid stood in its way.
    second.setVelocity({6, 0});
    physicsSteps(30);
    EXPECT_EQ(hinge->connectedBody(), &first) << "the second body does not take the pin";
    EXPECT_LT(second.position().x, 0.1f) << "it meets the now solid pin";
}

TEST_F(Gadgets, AKillZoneRemovesWhatEntersItAPiggyWithTheLossThatFollows) {
    prefab("Prefabs/Objects/Gadgets/KillZone", {0, -2});
    // The Ref reads as false once its object is destroyed, so it can still be asked after the
    // removal, when a plain pointer would dangle.
    engine::Ref<engine::GameObject> stone = &spy({0, -1.2f}).gameObject();
    // The stone has no gravity of its own accord and would hang above the zone without this.
    bodyOf(*stone->getComponent<BlowSpy>()).setGravityScale(1);
    frames(2);
    physicsSteps(40);
    EXPECT_FALSE(stone) << "a body is removed";
    EXPECT_FALSE(controller().isLevelLose);
    // Made before the piggy enters the zone, so that its death is counted; the count of exactly 1
    // also rules out a second notification.
    BusCount died(ClassPiggy::PIGGY_DIED);
    ClassPiggy& p = piggy({0, -1.0f});
    engine::Ref<engine::GameObject> pig = &p.gameObject();
    physicsSteps(3); // a level's piggy sleeps at first; this one falls in
    p.gameObject().getComponent<engine::Rigidbody2D>()->setGravityScale(1);
    // Both calls are needed: a sleeping body does not fall even with gravity, and an awake one
    // without gravity stays where it is.
    p.gameObject().getComponent<engine::Rigidbody2D>()->wakeUp();
    physicsSteps(60);
    EXPECT_FALSE(pig) << "the piggy is removed";
    EXPECT_EQ(died.count(), 1);
    EXPECT_TRUE(controller().isLevelLose) << "and the level is lost";
}

TEST_F(Gadgets, AnAcornInPlayThatAKillZoneRemovesIsLost) {
    prefab("Prefabs/Objects/Gadgets/KillZone", {0, -2});
    ClassAcorn& a = acorn({0, -1.2f});
    // The acorn helper gives a fixed acorn without a body. The flag, the rigid body and the
    // collider together make it one that can fall into the zone.
    a.isPhysic = true; // a falling acorn, with its body
    auto* body = a.gameObject().addComponent<engine::Rigidbody2D>();
    a.gameObject().addComponent<engine::CircleCollider2D>()->setRadius(0.2f);
    body->setSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    engine::Ref<engine::GameObject> ref = &a.gameObject();
    frames(2);
    physicsSteps(40);
    EXPECT_FALSE(ref);
    // Unlike the stone above, an acorn that is removed costs the level, as a piggy does.
    EXPECT_TRUE(controller().isLevelLose);
}

} // namespace

namespace {

TEST_F(Gadgets, TheMovesListEveryGadgetThatTakesPressesAndTheyWork) {
    // The five gadgets stand well apart, so that a press meant for one does not land on another.
    prefab("Prefabs/Objects/Gadgets/Fan", {4, 2});
    prefab("Prefabs/Objects/Gadgets/MovePlatform", {-3, -2});
    prefab("Prefabs/Objects/Gadgets/Bolt", {3, -2});
    prefab("Prefabs/Objects/Gadgets/Valve", {0, 2});
    prefab("Prefabs/Objects/Gadgets/JumpPlatform", {0, -3});
    frames(2);
    int slides = 0, drags = 0, taps = 0, circles = 0;
    GadgetMove toRight;
    for (const GadgetMove& m : gadgetMoves()) {
        switch (m.kind) {
        case GadgetMove::Kind::SlideKnob:
            ++slides;
            break;
        case GadgetMove::Kind::DragPlatform:
            ++drags;
            // A platform gives one drag to each end of its rail; the one whose target lies right
            // of its start is kept to be played below.
            if (m.to.x > m.at.x)
                toRight = m;
            break;
        case GadgetMove::Kind::Tap:
            ++taps;
            break;
        case GadgetMove::Kind::Circle:
            ++circles;
            break;
        }
    }
    EXPECT_EQ(slides, 2);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(taps, 2) << "the jump platform at rest and the bolt";
    EXPECT_EQ(circles, 2) << "the valve, each way round";
    // Also stops the test if no drag to the right was listed, since toRight would then still be a
    // default move without this name.
    ASSERT_EQ(toRight.object, "platform");
    EXPECT_NEAR(toRight.to.x, -3 + 1.2f, 1e-3f) << "the rail's right end";
    // The listed points are played through the real input, which shows that pressing at `at` does
    // take hold of the platform and that `to` can be reached.
    down(toRight.at);
    move(toRight.to);
    frames(90);
    EXPECT_NEAR(world->find("platform")->transform().position().x, toRight.to.x, 0.06f);
    up(toRight.to);
}

} // namespace

namespace {

TEST_F(Gadgets, TheSelfMovingPlatformTurnsOnlyAtLevelBodiesInItsSensor) {
    struct Case {
        const char* what;
        bool turns;
    };
    // A body turns the platform if it is solid and carries ClassStaticObjects. The trigger has the
    // component but is not solid, the plain box is solid without it, and the acorn is solid but no
    // level body either.
    for (Case c : {Case{"acorn", false}, Case{"trigger", false}, Case{"plain", false},
                   Case{"level body", true}}) {
        engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/AutoMovePlatform", {0, 0});
        std::string what = c.what;
        engine::GameObject* in = nullptr;
        if (what == "acorn") {
            in = &acorn({1.05f, 0}).gameObject();
        } else {
            in = world->createObject("inTheWay");
            in->transform().setPosition({1.05f, 0, 0});
        }
        auto* box = in->addComponent<engine::BoxCollider2D>();
        box->setSize({0.1f, 0.1f});
        box->setTrigger(what == "trigger");
        if (what == "trigger" || what == "level body")
            in->addComponent<ClassStaticObjects>();
        frames(2);
        auto* platform = o.findChild("platform")->getComponent<ClassAutoMovePlatform>();
        float speed = platform->motor.motorSpeed;
        // Stopping early matters: a turn at the gadget's own stop would flip the speed as well and
        // make the first three cases fail.
        physicsSteps(25); // before the platform could reach its own stop
        EXPECT_EQ(platform->motor.motorSpeed == -speed, c.turns) << what;
        world->destroy(&o);
        // The body is not part of the gadget and must be removed separately, or it would still
        // stand in the way of the next case.
        world->destroy(in);
        frames(2);
    }
}

} // namespace
