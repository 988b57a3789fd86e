/*
 * Describes the drawable components and their shared base fields to the registry, and equips a
 * world with its sorting layers and sprite library.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/DotRingRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshPolygon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void registerRenderTypes(Registry& registry) {
    registry.add<Renderer>("Renderer")
        .field("enabled", &Renderer::enabled)
        .field("sortingLayer", &Renderer::sortingLayer)
        .field("sortingOrder", &Renderer::sortingOrder);
    SpriteRenderer::registerType(registry);
    LineRenderer::registerType(registry);
    MeshRenderer::registerType(registry);
    MeshPolygon::registerType(registry);
    DotRingRenderer::registerType(registry);
}

void installRenderBasics(World& world) {
    // Each system is added only when absent, so a repeated call neither replaces nor reloads a
    // table already in use.
    if (!world.system<SortingLayers>()) {
        auto* layers = world.addSystem<SortingLayers>();
        // The result is not checked: a failed load leaves the new table holding "Default" alone.
        layers->load(SortingLayers::defaultFile(world));
    }
    if (!world.system<SpriteLibrary>())
        world.addSystem<SpriteLibrary>(world);
}

} // namespace engine
