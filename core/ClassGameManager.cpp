/*
 * Probes the device once, on the first call of Instance, and keeps the answer for later callers.
 * The first call needs a world to be set, since gameWorld() throws without one.
 */
#include "core/ClassGameManager.h"

#include "core/ClassConstants.h"
#include "core/GameWorld.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

std::unique_ptr<ClassGameManager> ClassGameManager::instance;

namespace {
constexpr int kWeakTextureSize = 2048;
}

bool ClassGameManager::IsLowDevice(int maxTextureSize, int screenWidth, int screenHeight) {
    // A 1280 x 720 screen passes, because one side reaches 960; 800 x 480 counts as weak.
    return maxTextureSize == kWeakTextureSize ||
           (screenWidth < ClassConstants::LOW_DEVICE_FRONTIER &&
            screenHeight < ClassConstants::LOW_DEVICE_FRONTIER);
}

ClassGameManager& ClassGameManager::Instance() {
    if (!instance) {
        instance = std::make_unique<ClassGameManager>();
        engine::World& world = gameWorld();
        int maxTexture = 0;
        // Without a renderer maxTexture stays 0, so the screen size alone decides.
        if (auto* render = world.system<engine::RenderSystem>())
            maxTexture = render->device().maxTextureSize();
        instance->isLowDevice =
            IsLowDevice(maxTexture, world.screen().width, world.screen().height);
    }
    return *instance;
}
