/*
 * Turns pointer movement around the winch into rope length. While selected, update() compares the
 * pointer's angle with the previous frame's and spends an accepted step on the rotation, the
 * drawing and the joints of the ropes on ropeObject. distanceGo sums the accepted degrees and is
 * what the limits are tested against. setCreateRope() and setBreakRope() switch the winch between
 * usable and dormant.
 */
#include "ropes/ClassRotateRope.h"

#include <cmath>

#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kDrawingTravel = 0.6f; // the wound-rope drawing wraps after this much sliding
constexpr float kLeftShownFrom = 0.557f;
constexpr float kRightHiddenFrom = 0.3f;
constexpr float kRatchetVolume = 0.5f;
} // namespace

void ClassRotateRope::start() {
    ClassMouseSelectedObjects::start();
    soundOn = ClassSound::GetSoundByName("Sounds/Level/Objects/mRotate");
    if (engine::GameObject* drawing = alterRope.get()) {
        startRopePos = drawing->transform().localPosition();
        testRopePosition(startRopePos);
    }
    // Written as a negated comparison so that equal bounds and NaN are reported too; update()
    // could accept no step with either.
    if (!(limitDistanceGo.x > limitDistanceGo.y))
        engine::log::warn("ClassRotateRope: limitDistanceGo's upper bound is not above its lower "
                          "one, the winch will not turn: " +
                          textForm());
    // Begins dormant, with the drawing hidden, until setCreateRope() is called.
    setBreakRope();
}

void ClassRotateRope::destroy() {
    if (ClassSound* s = soundOn.get())
        world().destroy(&s->gameObject());
    ClassMouseSelectedObjects::destroy();
}

void ClassRotateRope::setCreateRope() {
    isNoForeSelect = false;
    if (engine::GameObject* drawing = alterRope.get())
        drawing->setActive(true);
}

void ClassRotateRope::setBreakRope() {
    engine::log::info("ClassRotateRope setBreakRope " + textForm());
    isNoForeSelect = true;
    // A break in the middle of a turn also drops the selection, which update() needs in order to
    // turn.
    if (isSelected)
        setUnselect();
    if (engine::GameObject* drawing = alterRope.get())
        drawing->setActive(false);
}

void ClassRotateRope::setSelect() {
    ClassMouseSelectedObjects::setSelect();
    engine::log::info("ClassRotateRope setSelect " + textForm());
    pauseSelect = 0;
}

bool ClassRotateRope::onPointerUp() {
    if (isSelected)
        setUnselect();
    return true;
}

void ClassRotateRope::update() {
    ClassMouseSelectedObjects::update();
    if (LevelState::IsGamePlayPause || !isSelected)
        return;
    // setSelect() zeroes the counter, so the first two unpaused frames after a press do nothing
    // and the third is the first that can turn.
    if (++pauseSelect <= kFramesBeforeTurning)
        return;
    engine::Vec2 centre = transform().position();
    engine::Vec2 d = world().pointerWorldPosition() - centre;
    float angle = std::atan2(d.y, d.x) * kRadToDeg;
    float speed = angle - oldAngle;
    float next = distanceGo + speed;
    // atan2 jumps between 180 and -180 degrees: going from 179 to -179 gives -358, which
    // kJumpIgnored rejects. The huge initial oldAngle is rejected the same way. A step that would
    // reach a bound is dropped whole, not shortened: at 1698 with an upper bound of 1700, a step
    // of 5 leaves distanceGo at 1698.
    if (speed != 0 && std::fabs(speed) < kJumpIgnored && next > limitDistanceGo.y &&
        next < limitDistanceGo.x) {
        distanceGo = next;
        transform().setRotation(angle);
        if (engine::GameObject* drawing = alterRope.get()) {
            engine::Vec3 p = drawing->transform().localPosition();
            // The drawing moves against the angle: 100 degrees anticlockwise lowers x by 0.1.
            p.x -= kLengthPerDegree * speed;
            drawing->transform().setLocalPosition(p);
            testRopePosition({p.x, p.y});
        }
        moveJointRope(speed);
    }
    // Updated even when the step was refused, so that after a jump the next frame measures from
    // the new angle.
    oldAngle = angle;
}

void ClassRotateRope::moveJointRope(float speed) {
    if (ClassRopeObject* anchor = ropeObject.get())
        for (ClassRope* rope : anchor->arrRopes.items())
            rope->addToDistanceJoint(speed * kLengthPerDegree);
    // The counter starts at 10, so the very first step sounds; after the reset to 0 it takes nine
    // more steps to pass 8.
    if (++pauseSoundOn > kStepsPerRatchet) {
        if (ClassSound* s = soundOn.get())
            s->play(kRatchetVolume, false, false);
        pauseSoundOn = 0;
    }
}

void ClassRotateRope::testRopePosition(engine::Vec2 pos) {
    engine::GameObject* drawing = alterRope.get();
    if (!drawing)
        return;
    // Wraps the slide so that the drawing seems endless. With a start x of 0, sliding to -0.001
    // jumps to 0.6, and sliding on to 0.601 returns to 0.
    if (std::fabs(pos.x - startRopePos.x) > kDrawingTravel)
        drawing->transform().setLocalPosition({startRopePos.x, startRopePos.y, 0});
    else if (pos.x < 0)
        drawing->transform().setLocalPosition({kDrawingTravel, pos.y, 0});
    // Read back from the transform because the wrap above may have moved it. At 0.6 only the left
    // pieces show, at 0.4 neither side, at 0.1 only the right one.
    float x = drawing->transform().localPosition().x;
    bool left = x >= kLeftShownFrom;
    showPiece("left0", isVisibleLeft, left);
    showPiece("left1", isVisibleLeft, left);
    bool right = x <= kRightHiddenFrom;
    showPiece("right0", isVisibleRight, right);
    // Stored after both left pieces are handled, since they share one flag; setting it inside
    // showPiece() would make left1 be skipped.
    isVisibleLeft = left;
    isVisibleRight = right;
}

void ClassRotateRope::showPiece(const char* name, bool& shown, bool show) {
    if (shown == show)
        return;
    // alterRope is used unchecked: testRopePosition() has already returned if there is no drawing.
    if (engine::GameObject* piece = alterRope->findChild(name))
        piece->setActive(show);
}

// setCreateRope and setBreakRope must keep these spellings, as ClassStaticRopeObject sends them as
// messages.
void ClassRotateRope::registerType(engine::Registry& registry) {
    registry.add<ClassRotateRope>("ClassRotateRope")
        .base<ClassMouseSelectedObjects>()
        .field("alterRope", &ClassRotateRope::alterRope)
        .field("ropeObject", &ClassRotateRope::ropeObject)
        .field("limitDistanceGo", &ClassRotateRope::limitDistanceGo)
        .method("setCreateRope", &ClassRotateRope::setCreateRope)
        .method("setBreakRope", &ClassRotateRope::setBreakRope)
        .method("setSelect", &ClassRotateRope::setSelect)
        .method("setUnselect", &ClassRotateRope::setUnselect);
}
