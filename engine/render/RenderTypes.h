#pragma once
// Scene-file registration of the render components, and the render basics every world of the
// game has (sorting layers, sprite library), with or without a renderer.

namespace engine {

class Registry;
class World;

// "SpriteRenderer", "LineRenderer", "MeshRenderer", "MeshPolygon" (and their abstract base
// "Renderer" with enabled, sortingLayer, sortingOrder).
void registerRenderTypes(Registry& registry);

// Adds the sorting layers (from data/settings/sorting_layers.json) and the sprite library to
// the world unless it has them. Call before the first frame.
void installRenderBasics(World& world);

} // namespace engine
