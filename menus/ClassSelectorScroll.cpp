/*
 * Moves the selector up and down between maxY and the top, from three sources: an automatic move
 * to a target, a drag, and a glide after release. Holding the pointer ends an automatic move and
 * starts a drag; letting go turns the drag's last step into the glide. The height is saved when an
 * automatic move stops, when an icon is clicked and on destruction, and the kids edition starts
 * from it. Other classes reach the scroll through the static SelectorScroll.
 */
#include "menus/ClassSelectorScroll.h"

#include <algorithm>
#include <cmath>

#include "core/ClassFlags.h"
#include "core/LevelState.h"
#include "core/Prefs.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"
#include "menus/ClassIconLevel.h"

engine::Ref<ClassSelectorScroll> ClassSelectorScroll::SelectorScroll;

namespace {
constexpr float kMoveThreshold = 0.3f;    // world units of drag before taps are ignored
constexpr float kGlideDecay = 0.95f;      // per frame
constexpr float kGlideStopSpeed = 0.001f; // world units per frame
constexpr float kAutoMoveTime = 0.3f;
constexpr float kAtTarget = 0.001f; // world units
} // namespace

float ClassSelectorScroll::y() const {
    return transform().position().y;
}

void ClassSelectorScroll::setY(float y) {
    engine::Vec3 p = transform().position();
    // Puts x at 0 whatever it was before and keeps z.
    transform().setPosition({0, y, p.z});
}

void ClassSelectorScroll::start() {
    ClassBaseGameObject::start();
    if (engine::UIText* t = textDebug.get())
        t->gameObject().setActive(false);
    audioSours = gameObject().addComponent<engine::AudioSource>();
    engine::Vec3 p = transform().position();
    startPos = {p.x, p.y};
    isMoveWas = false;
    SelectorScroll = this;
    // The kids edition returns to the saved height at once; otherwise the height depends on the
    // current level's icon, which is not ready yet.
    if (ClassFlags::IsKids)
        transform().setPosition({p.x, getRememberPosition(), p.z});
    else
        startRoutine(calculateStartPos());
}

engine::Routine ClassSelectorScroll::calculateStartPos() {
    // One physics step, so every icon has started and drawn its state.
    co_await engine::nextFixedStep();
    // The scroll moves opposite to the icon: a position of 7 gives -7, and with maxY at -20 a
    // position of 25 gives -20. The clamp needs maxY to be 0 or less.
    float target = std::clamp(0 - ClassIconLevel::GetCurrentPositionY(), maxY, 0.0f);
    setY(target);
}

void ClassSelectorScroll::stepAutoMove() {
    float next =
        engine::smoothDamp(y(), targetMove.y, autoMoveSpeed, timeMove, world().time().deltaTime);
    // Smoothing only creeps towards the target, so the last 0.001 is jumped; otherwise the move
    // would drag on and its end would come late.
    if (std::fabs(next - targetMove.y) <= kAtTarget) {
        setY(targetMove.y);
        moveHasStoped();
    } else {
        setY(next);
    }
}

void ClassSelectorScroll::update() {
    if (isMove) {
        stepAutoMove();
        // The base's own glide is not used here.
        bool moving = isMove;
        // The flag is read after the step, which may have ended the move, then hidden during the
        // base update and put back. Without this the base would move the object a second time.
        isMove = false;
        ClassBaseGameObject::update();
        isMove = moving;
    } else {
        ClassBaseGameObject::update();
    }
    // While one of these holds, the pointer is not read and a drag or glide stays frozen where it
    // was. An automatic move has already had its step by then.
    if (ClassBaseButton::IsMouseDown || isClickOnIconLevel || LevelState::IsGamePlayPause)
        return;
    const bool held = world().input().pointer().held;
    const engine::Vec2 p = world().pointerWorldPosition();
    if (held) {
        if (isMove)
            moveHasStoped();
        if (!isDrag) {
            isDrag = true;
            isSlowDown = false;
            // Both marks start at the pointer, so the first frame of a drag moves nothing.
            lastMousePos = p;
            startMousePos = p;
        }
    } else {
        if (isDrag) {
            isDrag = false;
            // The mark that a drag took place lasts until the update that sees the release.
            isMoveWas = false;
            isSlowDown = true;
            // oldPos is the height before the last drag step, so this is that step's length. Going
            // from -4 to -3.8 gives 0.2, which decays to 0.19 in this same update and brings the
            // height to -3.61.
            speed = y() - oldPos.y;
        }
        if (isSlowDown) {
            speed *= kGlideDecay;
            float a = y() + speed;
            // The glide ends when it gets slow or reaches a limit. A slow one stays where it is;
            // one that overshoots is set exactly on the limit.
            if (std::fabs(speed) > kGlideStopSpeed && maxY < a && a < 0) {
                setY(a);
            } else {
                isSlowDown = false;
                if (a > 0)
                    setY(0);
                else if (a < maxY)
                    setY(maxY);
            }
        }
    }
    if (isDrag) {
        float newY = std::clamp(p.y - lastMousePos.y + y(), maxY, startPos.y);
        // Measured from where the drag began, not from the last frame, so a slow drag counts too.
        // Once set, it stays set even if the pointer comes back.
        if (std::fabs(p.y - startMousePos.y) > kMoveThreshold)
            isMoveWas = true;
        engine::Vec3 cur = transform().position();
        // Must be stored before the height changes, because the release takes the glide speed from
        // the difference.
        oldPos = {cur.x, cur.y};
        setY(newY);
        lastPos = {0, newY};
        lastMousePos = p;
    }
}

void ClassSelectorScroll::goNewPosY(float newPosY) {
    engine::Vec3 p = transform().position();
    // Brings the world height newPosY to 0: at -4, a newPosY of 3 gives a target of -7. The limits
    // win when the target lies beyond them.
    float target = std::clamp(p.y - newPosY, maxY, 0.0f);
    targetMove = {p.x, target, p.z};
    timeMove = kAutoMoveTime;
    startSpeed = {0, 0, p.z};
    autoMoveSpeed = 0;
    isMove = true;
}

void ClassSelectorScroll::moveHasStoped() {
    ClassBaseGameObject::moveHasStoped();
    setRememberPosition();
}

void ClassSelectorScroll::clickOnIconLevel() {
    // Nothing here clears this flag, so after an icon is clicked the pointer no longer moves the
    // scroll.
    isClickOnIconLevel = true;
    moveHasStoped();
}

void ClassSelectorScroll::setRememberPosition() {
    Prefs::setFloat(REMEMBER_POSITION, y());
}

float ClassSelectorScroll::getRememberPosition() {
    return Prefs::getFloat(REMEMBER_POSITION, 0);
}

void ClassSelectorScroll::destroy() {
    setRememberPosition();
    // Cleared only if it still points here, since a newer scroll may have taken the place already.
    if (SelectorScroll.get() == this)
        SelectorScroll.reset();
    ClassBaseGameObject::destroy();
}

void ClassSelectorScroll::registerType(engine::Registry& registry) {
    registry.add<ClassSelectorScroll>("ClassSelectorScroll")
        .base<ClassBaseGameObject>()
        .field("maxY", &ClassSelectorScroll::maxY)
        .field("textDebug", &ClassSelectorScroll::textDebug)
        .method("clickOnIconLevel", &ClassSelectorScroll::clickOnIconLevel)
        .method("moveHasStoped", &ClassSelectorScroll::moveHasStoped)
        .method("goNewPosY", &ClassSelectorScroll::goNewPosY);
}
