#pragma once
// The next scene's pictures made while the fader darkens: its sprites and their sizes read from
// its scene file (nothing woken), read from the sprite disk cache or rasterised on a thread of
// the texture cache's own, and taken by the first frame that draws them at those sizes.

#include <string>

namespace engine {
class World;
}

// Starts preparing the pictures of scene `scene` for the world's frame size; nothing without
// pictures or a scene file.
void prepareScenePictures(engine::World& world, const std::string& scene);
