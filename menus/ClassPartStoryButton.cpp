#include "menus/ClassPartStoryButton.h"

#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "menus/ClassIconLevel.h"

namespace {
constexpr float kBobWait = 4;    // seconds in place between two bobs
constexpr float kBobTime = 1.5f; // seconds of one bob
constexpr float kBobHeight = 1;  // world units
constexpr float kSeenPause = 1;  // seconds before the fly-in once the story was seen
} // namespace

void ClassPartStoryButton::start() {
    ClassBasePartStory::start();
    easeType = engine::Ease::OutBounce;
    if (Prefs::getInt(ClassIconLevel::IsStoryWas) == 1)
        pauseStart = kSeenPause;
}

engine::Vec3 ClassPartStoryButton::getPointOutOfScreen() {
    return {homePos.x, worldScreenSize.y + 1.2f * sizeInWorld().y, homePos.z};
}

void ClassPartStoryButton::createFinish() {
    startTween();
}

void ClassPartStoryButton::stopedInHome() {
    auto* tweens = world().system<engine::TweenSystem>();
    if (!tweens)
        return;
    // The punch works on the local position: one world unit up in the parent's units.
    float parentScale = 1;
    if (engine::Transform* parent = transform().parent())
        parentScale = parent->lossyScale().y;
    float up = parentScale != 0 ? kBobHeight / parentScale : kBobHeight;
    engine::Ref<ClassPartStoryButton> self(this);
    engine::TweenOptions options;
    options.delay = kBobWait;
    options.onComplete = [self] {
        if (ClassPartStoryButton* button = self.get())
            button->stopedInHome();
    };
    tweens->punchPosition(gameObject(), {0, up, 0}, kBobTime, options);
}

void ClassPartStoryButton::registerType(engine::Registry& registry) {
    registry.add<ClassPartStoryButton>("ClassPartStoryButton").base<ClassBasePartStory>();
}
