#pragma once
// The pictures a scene's first frame is likely to ask for, read from its objects before it is
// loaded (SceneFile::loadSceneTemplate): each active sprite renderer's sprite at the scale it
// would be drawn in a view of `pixelsPerUnit`, unless `named` takes the object (a game class
// that names its own picture or sizes its sprite at run time, at the size it will be drawn).
// A guess: a picture drawn at another scale, or one the scene's code picks, is made when it is
// drawn, as without it.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"

namespace engine {

class GameObject;
class SpriteLibrary;
struct PrefabTemplate;

// Called for every active object: `want(name, scale)` notes a picture at `scale` screen pixels
// per sprite pixel; true when the object's pictures are all noted so (its sprite renderers are
// then not looked at).
using PictureNames =
    std::function<bool(const GameObject&, const std::function<void(const std::string&, float)>&)>;

// The object's world scale in the template (its parents' scales included), along x and y.
Vec2 templateScale(const GameObject& object);

std::vector<TextureCache::Wanted> forecastPictures(const PrefabTemplate& scene, float pixelsPerUnit,
                                                   SpriteLibrary& sprites,
                                                   const TextureCache& textures,
                                                   const PictureNames& named = {});

} // namespace engine
