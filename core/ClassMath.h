#pragma once
// 2D geometry for the ropes, the cut line and the camera, and the camera photo. Static
// operations only; declared as a behaviour so a scene may carry it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

class ClassMath : public engine::Behaviour {
public:
    // Orthographic half-height that fits the level to the running world's screen: a visible
    // width of 4 x MIN_SIZE_CAMERA between aspects 1.65 and 2, clamped to
    // [MIN_SIZE_CAMERA, MAX_SIZE_CAMERA].
    static float GetSizeForCamera();
    static float GetSizeForCamera(int screenWidth, int screenHeight);

    // Segment A (ax1, ay1)-(ax2, ay2) against segment B: both straddle tests, touching
    // included. Collinear segments pass even when apart.
    static bool GetIsIntersection(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                                  float bx2, float by2);
    static float GetDistance_Point_to_Segment(engine::Vec2 P, engine::Vec2 P0, engine::Vec2 P1);
    // Rotation about z, in degrees, that turns the x axis toward pointTo; 0 for no direction.
    static float GetRotationToPoint(engine::Vec2 pointFrom, engine::Vec2 pointTo);
    // The point `distance` along the ray from start through end (beyond end when longer).
    static engine::Vec2 getPointOnSegment(engine::Vec2 start, engine::Vec2 end, float distance);
    // Renders the camera once into a resWidth x resHeight picture and returns it as a sprite
    // (its name, for a renderer's sprite) with the pivot at the centre; "" when it cannot.
    // The next photo replaces this one.
    static std::string GetScreenShot(const engine::Camera& camera, int resWidth, int resHeight);
};
