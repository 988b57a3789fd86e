#pragma once
// The little burst of a caught menu acorn: shell crumbs and sparkles that fly out, fall and
// fade, then the burst removes itself. It answers the burst's two calls by name, createParts
// (how many pieces) and startBoom, so the falling acorn only knows its template by path.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class SpriteRenderer;
} // namespace engine

class ClassMenuBurst : public engine::Behaviour {
public:
    std::vector<std::string> sprites;       // scene value: the pieces' pictures, taken in turn
    float speedMin = 1.5f, speedMax = 4.5f; // scene values, units a second
    float lifeTime = 0.7f;                  // scene value, seconds
    float gravity = 6;                      // scene value, units a second squared
    float pieceScale = 0.5f;                // scene value

    void createParts(int count);
    void startBoom();
    void update() override;

    bool isStarted() const { return started_; }
    size_t partCount() const { return parts_.size(); }

    static void registerType(engine::Registry& registry);

private:
    struct Part {
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Vec2 velocity;
        float spin = 0;
    };
    std::vector<Part> parts_;
    bool started_ = false;
    float age_ = 0;
};
