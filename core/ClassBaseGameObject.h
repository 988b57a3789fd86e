#pragma once
// The base of the level's game objects: sprite fades in fixed 0.03 s steps, a smoothed glide to
// a target, the out-of-screen test against the running level's limits and the global pause.

#include <string>

#include "core/ClassMyObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

class ClassBaseGameObject : public ClassMyObject {
public:
    // World position of the screen's top-right corner as the main camera sees it; with the
    // camera at the origin, the visible half-width and half-height.
    engine::Vec3 worldScreenSize{};
    // The sprite the fades change: the object's own, else its child "New Sprite", else "sprite".
    engine::Ref<engine::SpriteRenderer> render;
    bool isLive = true;
    bool isMove = false;
    bool isRemoveFirstOutOfScreen = true;
    bool isPause = false;
    bool isVisible = true;
    engine::Vec3 targetMove{};
    float timeMove = 0;
    engine::Vec3 startSpeed{};

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void destroy() override;

    // True once the object is out of the level's limits (strictly beyond +-outScreenX or
    // +-outScreenY) or already not live; going out marks it not live.
    virtual bool testOutScreen();
    virtual void setPauseResumeGame(bool isSetPause);
    virtual void removeIfIsLiveFalse();
    virtual void removeFirstIfOutOfScreen();
    virtual void endActionAlphaFrom0To();
    virtual void endActionAlpha0();
    virtual void startMoveTo(engine::Vec3 target, float timeMove, engine::Vec3 startSpeed);
    virtual void moveHasStoped();

    // Fade in from 0 up to endAlpha; fade out from 1 (children first, each with its own routine).
    void startAlphaFrom0To(float endAlpha, float step);
    void startAlphaTo0(bool isDestory, float step);

    // The global pause: time scale 0 or 1, and setPauseResumeGame on every active object that
    // has it. Nothing at all when the time scale already has that value.
    static void SetPauseResumeGameToAll(bool isPause);

    // The running level, whose limits every out-of-screen test uses (set by the level
    // controller while it lives).
    static engine::Ref<ClassBaseGameObject> RunningLevel;
    // The limits this object offers as the running level; none in the base.
    virtual bool outScreenLimits(float& limitX, float& limitY) const;

    // "name (Type)", as the log shows objects.
    std::string textForm() const;

    static void registerType(engine::Registry& registry);

protected:
    virtual void setAlpha(float alpha);

private:
    engine::Routine setAlpha0(bool isDestory, float step);
    engine::Routine setAlphaFrom0To(float endAlpha, float step);
};
