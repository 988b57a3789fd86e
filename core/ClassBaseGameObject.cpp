/*
 * Carries a level object through its frames: update() removes it once isLive is false, and
 * otherwise advances the glide that startMoveTo() began. Fades run beside this as routines on the
 * sprite that start() finds, so they need start() to have run. Their waits are in scaled time, so
 * the global pause, which sets the time scale to 0, holds them too.
 */
#include "core/ClassBaseGameObject.h"

#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {
constexpr float kFadeWait = 0.03f;      // scaled seconds between fade steps
constexpr float kGlideStopSpeed = 0.1f; // the glide snaps at this speed or below
constexpr float kAtTarget = 1e-10f;     // squared distance counted as already there
} // namespace

engine::Ref<ClassBaseGameObject> ClassBaseGameObject::RunningLevel;

void ClassBaseGameObject::start() {
    ClassMyObject::start();
    engine::SpriteRenderer* found = gameObject().getComponent<engine::SpriteRenderer>();
    // A child that exists but has no sprite renderer leaves found null, so the next name is still
    // tried.
    for (const char* childName : {"New Sprite", "sprite"}) {
        if (found)
            break;
        if (engine::GameObject* child = gameObject().findChild(childName))
            found = child->getComponent<engine::SpriteRenderer>();
    }
    render = found;
    if (found)
        found->enabled = isVisible;
    if (engine::Camera* camera = world().mainCamera()) {
        const engine::ScreenSize& s = world().screen();
        // Screen pixels run top-down here: the top-right corner is (width, 0).
        engine::Vec2 corner = camera->screenToWorld({static_cast<float>(s.width), 0});
        worldScreenSize = {corner.x, corner.y, 0};
    }
    if (isRemoveFirstOutOfScreen)
        removeFirstIfOutOfScreen();
}

void ClassBaseGameObject::update() {
    // testOutScreen() only clears isLive; the removal happens here, on the next update, and the
    // return keeps a dead object from gliding on.
    if (!isLive) {
        removeIfIsLiveFalse();
        return;
    }
    if (!isMove)
        return;
    // startSpeed serves as the running velocity of smoothDamp, so a glide begun at 0.1 or slower
    // jumps to its target on the next update.
    if (startSpeed.magnitude() > kGlideStopSpeed) {
        engine::Vec3 p = engine::smoothDamp(transform().position(), targetMove, startSpeed,
                                            timeMove, world().time().deltaTime);
        transform().setPosition(p);
    } else {
        // The exact target is set before the hook, so overrides of moveHasStoped() see the final
        // position.
        transform().setPosition(targetMove);
        moveHasStoped();
    }
}

void ClassBaseGameObject::fixedUpdate() {}

void ClassBaseGameObject::destroy() {
    ClassMyObject::destroy();
}

bool ClassBaseGameObject::outScreenLimits(float&, float&) const {
    return false;
}

bool ClassBaseGameObject::testOutScreen() {
    float limitX = 0, limitY = 0;
    ClassBaseGameObject* level = RunningLevel.get();
    // With no running level, or one that offers no limits, position is not tested and the result
    // depends on isLive alone.
    if (level && level->outScreenLimits(limitX, limitY)) {
        engine::Vec3 p = transform().position();
        if (p.x > limitX || p.x < -limitX || p.y > limitY || p.y < -limitY) {
            engine::log::info("ClassBaseGameObject tOutScreen!! " + textForm());
            isLive = false;
            return true;
        }
    }
    return !isLive;
}

void ClassBaseGameObject::setPauseResumeGame(bool isSetPause) {
    isPause = isSetPause;
}

void ClassBaseGameObject::removeIfIsLiveFalse() {
    world().destroy(&gameObject());
}

void ClassBaseGameObject::removeFirstIfOutOfScreen() {}

void ClassBaseGameObject::endActionAlphaFrom0To() {}

void ClassBaseGameObject::endActionAlpha0() {}

void ClassBaseGameObject::startMoveTo(engine::Vec3 target, float time, engine::Vec3 speed) {
    targetMove = target;
    timeMove = time;
    startSpeed = speed;
    isMove = true;
    // Within 1e-5 units of the target (1e-10 squared) the move ends before this call returns.
    // isMove is set first so that moveHasStoped() can clear it.
    if ((transform().position() - target).sqrMagnitude() < kAtTarget)
        moveHasStoped();
}

void ClassBaseGameObject::moveHasStoped() {
    isMove = false;
}

void ClassBaseGameObject::startAlphaFrom0To(float endAlpha, float step) {
    if (render)
        startRoutine(setAlphaFrom0To(endAlpha, step));
}

void ClassBaseGameObject::startAlphaTo0(bool isDestory, float step) {
    // Loops over a copy of the child list, so changes to the children during these calls cannot
    // disturb the loop. A child without this component ends the descent on its branch.
    for (engine::Transform* child : std::vector(transform().children()))
        if (auto* b = child->gameObject().getComponent<ClassBaseGameObject>())
            b->startAlphaTo0(isDestory, step);
    if (render)
        startRoutine(setAlpha0(isDestory, step));
}

void ClassBaseGameObject::setAlpha(float alpha) {
    if (engine::SpriteRenderer* r = render.get())
        r->color.a = alpha;
}

engine::Routine ClassBaseGameObject::setAlpha0(bool isDestory, float step) {
    // 32-bit repeated subtraction: the number of steps follows from the float arithmetic.
    float a = 1.0f;
    // step must be above 0 or the loop never ends. With step 0.25 the alphas are 1, 0.75, 0.5,
    // 0.25 and 0, each held for one wait.
    do {
        setAlpha(a);
        co_await engine::seconds(kFadeWait);
        a -= step;
    } while (a >= 0.0f);
    // The hook runs before the destroy request, while the object is still there to be used.
    endActionAlpha0();
    if (isDestory)
        world().destroy(&gameObject());
}

engine::Routine ClassBaseGameObject::setAlphaFrom0To(float endAlpha, float step) {
    float a = 0.0f;
    // The last alpha shown is the last sum of steps not above endAlpha: with endAlpha 1 and step
    // 0.4 it goes 0, 0.4, 0.8 and stays at 0.8.
    while (a <= endAlpha) {
        setAlpha(a);
        co_await engine::seconds(kFadeWait);
        a += step;
    }
    endActionAlphaFrom0To();
}

void ClassBaseGameObject::SetPauseResumeGameToAll(bool isPause) {
    engine::World& world = gameWorld();
    float target = isPause ? 0.0f : 1.0f;
    if (world.time().timeScale == target)
        return;
    // Set before the broadcast, so the handlers already see the new time scale.
    world.time().timeScale = target;
    world.broadcast("setPauseResumeGame", isPause);
}

std::string ClassBaseGameObject::textForm() const {
    const engine::ClassInfo* info = classInfo();
    return gameObject().name() + " (" + (info ? info->name : std::string("ClassBaseGameObject")) +
           ")";
}

// The broadcast in SetPauseResumeGameToAll() finds its method by the string "setPauseResumeGame",
// so that name must match here and there.
void ClassBaseGameObject::registerType(engine::Registry& registry) {
    registry.add<ClassBaseGameObject>("ClassBaseGameObject")
        .base<ClassMyObject>()
        .field("isLive", &ClassBaseGameObject::isLive)
        .field("isRemoveFirstOutOfScreen", &ClassBaseGameObject::isRemoveFirstOutOfScreen)
        .field("isVisible", &ClassBaseGameObject::isVisible)
        .method("setPauseResumeGame", &ClassBaseGameObject::setPauseResumeGame)
        .method("moveHasStoped", &ClassBaseGameObject::moveHasStoped)
        .method("endActionAlpha0", &ClassBaseGameObject::endActionAlpha0)
        .method("endActionAlphaFrom0To", &ClassBaseGameObject::endActionAlphaFrom0To);
}
