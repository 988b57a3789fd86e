#pragma once
// The pictures of the hint's demonstration: a pale veil over the level (what plays is a copy,
// not the player's level), the translucent finger at the ghost's pointer, pressed or lifted,
// and the path of the current drag behind it. Made in the demonstration's scene and gone with it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class World;
} // namespace engine

class HintGhost {
public:
    void build(engine::World& world);
    // The ghost's pointer this frame, in world units.
    void show(engine::Vec2 at, bool held, bool pressed);
    bool built() const { return static_cast<bool>(finger_); }
    engine::Vec2 fingerTip() const;

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::SpriteRenderer> finger_;
    engine::Ref<engine::LineRenderer> trail_;
};
