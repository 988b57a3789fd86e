/*
 * Moves a part through a fixed sequence: awake() hides it by zero scale, start() records its home,
 * the first update() places it at the starting point and schedules waitStart(), and that begins
 * the tween. Subclasses shape the flight by overriding the virtual steps. The static list Arr lets
 * CreateFinish() cut the sequence short for the started parts together.
 */
#include "menus/ClassBasePartStory.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "menus/ClassStory.h"

LiveList<ClassBasePartStory> ClassBasePartStory::Arr;

void ClassBasePartStory::awake() {
    ClassBaseGameObject::awake();
    onCreate();
}

void ClassBasePartStory::onCreate() {
    // The built scale must be read before it is zeroed, since waitABit() restores it from here.
    startScale = transform().localScale();
    transform().setLocalScale({0, 0, 0});
}

void ClassBasePartStory::start() {
    ClassBaseGameObject::start();
    // Home is read before the first update() moves the part away; both the tween and
    // createFinish() return to this point.
    homePos = transform().position();
    Arr.add(this);
}

void ClassBasePartStory::update() {
    ClassBaseGameObject::update();
    if (isWaitABitWas)
        return;
    isWaitABitWas = true;
    waitABit();
}

void ClassBasePartStory::destroy() {
    Arr.remove(this);
    ClassBaseGameObject::destroy();
}

engine::Vec2 ClassBasePartStory::sizeInWorld() const {
    const engine::UIRect* rect = gameObject().getComponent<engine::UIRect>();
    if (!rect)
        return {1, 1};
    // Used when no parent canvas is found: a rectangle 200 units wide then counts as 2 world
    // units.
    float unit = 0.01f; // 100 canvas units per world unit, the game's canvas
    if (const engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>())
        unit = canvas->worldUnitsPerCanvasUnit();
    engine::Vec2 s = rect->size();
    return {s.x * unit, s.y * unit};
}

engine::Vec3 ClassBasePartStory::getPointOutOfScreen() {
    // By default the flight starts at home, so the part does not visibly travel unless a subclass
    // returns another point.
    return homePos;
}

void ClassBasePartStory::waitABit() {
    transform().setLocalScale(startScale);
    transform().setPosition(getPointOutOfScreen());
    // The call is made by name, so "waitStart" must match the name given in registerType().
    invoke("waitStart", pauseStart);
}

void ClassBasePartStory::waitStart() {
    // The delayed call can arrive after the story was finished; starting a tween then would set a
    // part moving that has already been put home.
    if (ClassStory::IsFinish)
        return;
    startTween();
}

void ClassBasePartStory::startTween() {
    // Makes a second call harmless: the flight starts once per part.
    if (isTweenStart)
        return;
    isTweenStart = true;
    auto* tweens = world().system<engine::TweenSystem>();
    // Without a tween system the part jumps home and still reports its arrival, so subclasses get
    // stopedInHome() either way.
    if (!tweens) {
        transform().setPosition(homePos);
        stopedInHome();
        return;
    }
    // The callback holds a reference instead of a raw pointer because the part may be destroyed
    // before the tween ends.
    engine::Ref<ClassBasePartStory> self(this);
    engine::TweenOptions options;
    options.ease = easeType;
    options.ignoreTimeScale = true;
    options.onComplete = [self] {
        if (ClassBasePartStory* part = self.get())
            part->stopedInHome();
    };
    tweens->moveTo(gameObject(), homePos, timeGo, options);
}

void ClassBasePartStory::createFinish() {
    engine::log::info("ClassBasePartStory createFinish");
    // A fly-in under way would otherwise pull the part back out on the next frame.
    if (auto* tweens = world().system<engine::TweenSystem>())
        tweens->cancelAll(gameObject());
    transform().setPosition(homePos);
}

void ClassBasePartStory::stopedInHome() {}

void ClassBasePartStory::CreateFinish() {
    for (ClassBasePartStory* part : Arr.items())
        part->createFinish();
}

void ClassBasePartStory::registerType(engine::Registry& registry) {
    registry.add<ClassBasePartStory>("ClassBasePartStory")
        .base<ClassBaseGameObject>()
        .field("pauseStart", &ClassBasePartStory::pauseStart)
        .field("timeGo", &ClassBasePartStory::timeGo)
        .field("easeType", &ClassBasePartStory::easeType,
               {"Linear", "OutExpo", "OutQuad", "InCubic", "OutBounce", "Punch"})
        .method("waitStart", &ClassBasePartStory::waitStart)
        .method("createFinish", &ClassBasePartStory::createFinish)
        .method("stopedInHome", &ClassBasePartStory::stopedInHome);
}
