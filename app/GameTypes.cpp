#include "app/GameTypes.h"

#include "app/ScenePictures.h"
#include "core/SpineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/StartupStamps.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortKey.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/LevelHint.h"
#include "level/LevelTypes.h"
#include "menus/AutoFade.h"
#include "menus/MenuTypes.h"
#include "objects/ObjectTypes.h"
#include "objects/PiggyTypes.h"
#include "ropes/RopeTypes.h"
#include "services/ServiceTypes.h"
#include "shop/ShopTypes.h"

void registerGameTypes(engine::Registry& registry) {
    engine::registerCoreTypes(registry);
    engine::registerRenderTypes(registry);
    engine::registerUiTypes(registry);
    engine::registerAnimationTypes(registry);
    engine::registerTweenTypes(registry);
    engine::registerAudioTypes(registry);
    engine::registerPhysicsTypes(registry);
    // Game classes after the engine's, each folder after the folders below it (the layer order
    // of docs/architecture.md), so every base is registered before the classes derived from it.
    registerSpineTypes(registry);
    registerRopeTypes(registry);
    registerObjectTypes(registry);
    registerPiggyTypes(registry);
    registerServiceTypes(registry);
    registerShopTypes(registry);
    registerMenuTypes(registry);
    registerLevelTypes(registry);
}

std::unique_ptr<engine::Platform> installGameSystems(engine::World& world, const GameSetup& setup) {
    // Sorting layers, sprites and the UI's pointer handling work with or without pictures, so
    // a headless run without a renderer plays exactly like one with it.
    engine::PhysicsSystem& physics = engine::installPhysics(world);
    physics.pickOrder = [](const engine::GameObject& o) { return engine::renderSortKey(o); };
    engine::installRenderBasics(world);
    engine::installUiSystem(world);
    engine::installTweens(world); // tweens step before animators
    engine::installAnimation(world);
    LevelHint::of(world); // before the keyboard: Esc ends a hint and opens no pause
    // Headless runs open no audio device; the silent backend keeps every source's clock.
    engine::startupStamp("audio");
    engine::installAudio(world, /*tryDevice=*/!setup.headless);
    engine::startupStamp("window");
    AutoFade::prepareNext = prepareScenePictures;
    if (!setup.pictures)
        return nullptr;
    engine::PlatformOptions options;
    options.headless = setup.headless;
    options.width = setup.width;
    options.height = setup.height;
    options.x = setup.x;
    options.y = setup.y;
    options.fullscreen = setup.fullscreen;
    return engine::createSdlPlatform(world, options);
}
