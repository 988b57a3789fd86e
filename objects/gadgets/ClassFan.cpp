/*
 * Turns a drag on the knob into wind. setSelect records where the pointer and the knob stood, and
 * while the fan is selected each fixedUpdate compares the pointer with that point, picks a
 * direction in cours, and calls setStart or setStop. Both return at once when isStart already has
 * the wanted value, so they can be called on every step. While running, the same step also sets
 * the effector's force and lets actionVeter create streaks; letting go puts the knob back and
 * stops everything.
 */
#include "objects/gadgets/ClassFan.h"

#include <algorithm>

#include "core/ClassSound.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "objects/hazards/ClassVetrinka.h"

void ClassFan::start() {
    ClassMouseSelectedObjects::start();
    soundOn = ClassSound::GetSoundByName("Sounds/Level/Objects/mFan3");
    // Written as a negated test so that NaN is caught too. With 0, each pointer position would
    // count as one end or the other, and a negative value would give std::clamp crossed bounds.
    if (!(amplitudeSwitch > 0)) {
        engine::log::warn("ClassFan: amplitudeSwitch must be above 0, taking 0.25 for " +
                          textForm());
        amplitudeSwitch = 0.25f;
    }
    switchPic = gameObject().findChild("switch");
    if (engine::GameObject* knob = switchPic.get())
        startLocalSwitchPos = knob->transform().localPosition();
    pointEffector = gameObject().getComponent<engine::PointEffector2D>();
    if (engine::PointEffector2D* e = pointEffector.get()) {
        // A scene value of 0 means the effector's own force, which has to be read before the next
        // line zeroes it.
        if (startForce == 0)
            startForce = e->forceMagnitude();
        e->setForceMagnitude(0);
    }
    if (engine::BoxCollider2D* area = areaVeter.get()) {
        area->setEnabled(false);
        // The edges serve as local x positions for the streaks: an offset of 3 and a width of 4
        // give 1 and 5.
        leftLimitVetrinka = area->offset().x - area->size().x / 2;
        rightLimitVetrinka = area->offset().x + area->size().x / 2;
    }
    setBladesSpeed(0);
}

void ClassFan::destroy() {
    if (ClassSound* s = soundOn.get())
        world().destroy(&s->gameObject());
    ClassMouseSelectedObjects::destroy();
}

engine::Vec2 ClassFan::pointerLocal() const {
    return transform().inverseTransformPoint(world().pointerWorldPosition());
}

void ClassFan::setBladesSpeed(float speed) {
    if (engine::Animator* a = animLopast.get())
        a->speed = speed;
}

void ClassFan::setSelect() {
    ClassMouseSelectedObjects::setSelect();
    startMouseLocalPos = pointerLocal();
    engine::Vec2 knob =
        switchPic ? engine::Vec2(switchPic->transform().localPosition()) : startLocalSwitchPos;
    // Keeping the gap between knob and pointer stops the knob from jumping under the pointer when
    // the drag begins.
    deltaStartPosTouch = {knob.x - startMouseLocalPos.x, knob.y - startMouseLocalPos.y};
}

bool ClassFan::onPointerUp() {
    if (isSelected)
        setUnselect();
    return true;
}

void ClassFan::setUnselect() {
    ClassMouseSelectedObjects::setUnselect();
    if (engine::BoxCollider2D* area = areaVeter.get())
        area->setEnabled(false);
    if (engine::GameObject* knob = switchPic.get())
        knob->transform().setLocalPosition({startLocalSwitchPos.x, startLocalSwitchPos.y, 0});
    setStop();
}

void ClassFan::fixedUpdate() {
    ClassMouseSelectedObjects::fixedUpdate();
    if (!isSelected)
        return;
    float p = pointerLocal().x;
    if (engine::GameObject* knob = switchPic.get()) {
        float x = std::clamp(p + deltaStartPosTouch.x, startLocalSwitchPos.x - amplitudeSwitch,
                             startLocalSwitchPos.x + amplitudeSwitch);
        knob->transform().setLocalPosition({x, knob->transform().localPosition().y, 0});
    }
    // With amplitudeSwitch 0.25 and a press at x = 1, a pointer at 1.3 gives d = -0.05 and cours
    // -1, one at 0.7 gives 0.55 >= 0.5 and cours 1, and anything strictly between 0.75 and 1.25
    // stops the fan.
    float d = (startMouseLocalPos.x - p) + amplitudeSwitch;
    if (d <= 0) {
        cours = -1;
        xVetrinkaDestroy = rightLimitVetrinka;
        setStart();
    } else if (d >= 2 * amplitudeSwitch) {
        cours = 1;
        xVetrinkaDestroy = leftLimitVetrinka;
        setStart();
    } else {
        setStop();
    }
    if (!isStart)
        return;
    // Set on each running step, not in setStart, because a fast drag can flip cours from one end
    // to the other without a stop between.
    if (engine::PointEffector2D* e = pointEffector.get())
        e->setForceMagnitude(cours * startForce);
    actionVeter();
}

void ClassFan::setStart() {
    if (isStart)
        return;
    engine::log::info("ClassFan setStart");
    isStart = true;
    setBladesSpeed(1);
    if (engine::BoxCollider2D* area = areaVeter.get())
        area->setEnabled(true);
    if (ClassSound* s = soundOn.get())
        s->play(kSoundVolume, false, true);
}

void ClassFan::setStop() {
    if (!isStart)
        return;
    engine::log::info("ClassFan setStop");
    isStart = false;
    setBladesSpeed(0);
    if (engine::PointEffector2D* e = pointEffector.get())
        e->setForceMagnitude(0);
    if (engine::BoxCollider2D* area = areaVeter.get())
        area->setEnabled(false);
    if (engine::Animator* a = animLopast.get())
        if (a->hasState("fan"))
            a->play("fan", 0, 0);
    if (ClassSound* s = soundOn.get())
        s->stop();
}

void ClassFan::actionVeter() {
    // From 0 the first call creates a streak and sets the pause to 3; the next three calls count
    // down to 0 and return, so a streak comes on every fourth running step.
    if (--pauseCreateVetrinka >= 0)
        return;
    pauseCreateVetrinka = kStepsBetweenStreaks;
    if (vetrinki.empty())
        return;
    engine::Random& random = world().random();
    // The index stays inside the list only because range leaves out its upper bound for integers.
    const std::string& path = vetrinki[random.range(0, static_cast<int>(vetrinki.size()))];
    const engine::GameObject* tmpl = world().resources().prefab(path);
    if (!tmpl) {
        engine::log::warn("ClassFan: no wind streak at '" + path + "' for " + textForm());
        return;
    }
    engine::GameObject* streak = world().instantiate(*tmpl, &gameObject());
    // A streak starts at the edge opposite xVetrinkaDestroy: cours -1 starts it on the left with
    // the right edge as its end, cours 1 the other way round.
    float x = cours < 0 ? leftLimitVetrinka : rightLimitVetrinka;
    float y = random.range(-kStreakHalfHeight, kStreakHalfHeight);
    streak->transform().setLocalRotation(0); // the fan's own rotation, as its child
    streak->transform().setLocalPosition({x, y, 0});
    streak->transform().setLocalScale({1, 1, 0});
    if (auto* v = streak->getComponent<ClassVetrinka>())
        v->fan = this;
}

void ClassFan::registerType(engine::Registry& registry) {
    registry.add<ClassFan>("ClassFan")
        .base<ClassMouseSelectedObjects>()
        .field("areaVeter", &ClassFan::areaVeter)
        .field("amplitudeSwitch", &ClassFan::amplitudeSwitch)
        .field("animLopast", &ClassFan::animLopast)
        .field("vetrinki", &ClassFan::vetrinki)
        .field("startForce", &ClassFan::startForce)
        .method("setStart", &ClassFan::setStart)
        .method("setStop", &ClassFan::setStop);
}
