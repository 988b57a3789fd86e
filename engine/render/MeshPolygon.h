#pragma once
// A filled polygon from data: its corners (local space, in order, a simple outline) are
// triangulated into the object's MeshRenderer (added when missing), textured with coordinates
// = corner * uvScale.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Registry;

class MeshPolygon : public Component {
public:
    std::vector<Vec2> points;
    std::string texture;
    Vec2 uvScale{0.3f, 0.3f}; // the texture repeats every 1/0.3 world units
    Color color = Color::white();
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void awake() override { rebuild(); }
    // Triangulates `points` again into the mesh renderer.
    void rebuild();

    static void registerType(Registry& registry);
};

} // namespace engine
